#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

// The concordance of the lyrics (KVL_CCDC) and the extract typed to search it: searched as the
// search by words of the lyrics searches it, rebuilt from the text stores, searched again.
class ConcordanceFuzz
{
public:
    static int FuzzOne(const uint8_t *data, size_t size);
    static QList<QByteArray> Seeds(const QString &demoDrive);
};
