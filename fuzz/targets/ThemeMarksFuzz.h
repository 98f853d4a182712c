#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

// The themes (KVL-THM) and their marks files (LTM…): each theme's marks opened, its songs
// listed and searched, marks set and cleared, and the themes of a song listed.
class ThemeMarksFuzz
{
public:
    static int FuzzOne(const uint8_t *data, size_t size);
    static QList<QByteArray> Seeds(const QString &demoDrive);
};
