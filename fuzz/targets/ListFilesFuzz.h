#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

// The personal list (KVL-REUN), the saved lists' titles (KVL-LST) and list files (LLS…) and
// the list settings: the list loaded as the window and the projection load it, saved lists
// listed, loaded, saved again and deleted.
class ListFilesFuzz
{
public:
    static int FuzzOne(const uint8_t *data, size_t size);
    static QList<QByteArray> Seeds(const QString &demoDrive);
};
