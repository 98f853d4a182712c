#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

// Every record file of a database (each layout), opened and counted as the start-up opens them,
// then the lookups, viewer content, songbook rows, listings and searches read on top of them,
// and the indexes rebuilt from them.
class RecordFilesFuzz
{
public:
    static int FuzzOne(const uint8_t *data, size_t size);
    static QList<QByteArray> Seeds(const QString &demoDrive);
};
