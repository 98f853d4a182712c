#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The general record of KVG-GEST (only record 1 is used).
struct GestionRecord
{
    static constexpr int kLength = 61;

    QString SupplierName;
    QByteArray reserved = QByteArray(1, ' ');

    static GestionRecord FromBytes(QByteArrayView bytes);
    QByteArray ToBytes() const;
};
