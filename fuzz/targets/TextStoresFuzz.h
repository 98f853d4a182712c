#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

// The text stores (publisher, local and user) and loose lyrics files of a database: every
// song's lyrics read through the one reading sequence (restoring its file from a store
// section), then the stores packed and the lyrics read again.
class TextStoresFuzz
{
public:
    static int FuzzOne(const uint8_t *data, size_t size);
    static QList<QByteArray> Seeds(const QString &demoDrive);
};
