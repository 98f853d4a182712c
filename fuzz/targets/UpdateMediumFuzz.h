#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

// A publisher's update medium and the database it updates: the medium checked and copied, the
// songs, songbooks and links merged with the fields the input chooses, the database opened
// again and its songs read.
class UpdateMediumFuzz
{
public:
    static int FuzzOne(const uint8_t *data, size_t size);
    static QList<QByteArray> Seeds(const QString &demoDrive);
};
