#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

// A backup archive (the whole input is the ZIP file): restored as the restore command restores
// it (entries checked, extracted into staging, swapped in), then the database opened again and
// its songs read.
class RestoreArchiveFuzz
{
public:
    static int FuzzOne(const uint8_t *data, size_t size);
    static QList<QByteArray> Seeds(const QString &demoDrive);
};
