#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// One copyright administrator of KVG-ADMT. The 89 bytes after AdministeredBy are kept as read.
struct AdminRecord
{
    static constexpr int kLength = 227;

    QString AdminCode;
    QString AdminName;
    QString Address1;
    QString Address2;
    QString Address3;
    QString Address4;
    qint16 AdministeredBy = 0;
    QByteArray reserved = QByteArray(89, ' ');

    static AdminRecord FromBytes(QByteArrayView bytes);
    QByteArray ToBytes() const;
};
