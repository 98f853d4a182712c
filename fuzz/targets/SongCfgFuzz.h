#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

// A song's own projection settings file, read as the per-song window reads it and as the slide
// of the song gathers its look.
class SongCfgFuzz
{
public:
    static int FuzzOne(const uint8_t *data, size_t size);
    static QList<QByteArray> Seeds(const QString &demoDrive);
};
