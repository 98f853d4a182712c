#pragma once

#include "records/RecordBytes.h"
#include "util/Cp1252.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A record that is one 16-bit number: the order files KVG-OADM, KVL-OCHT and KVL-OCLE, whose
// record n holds the record number of the n-th item in sorted order.
struct NumberRecord
{
    static constexpr int kLength = 2;

    qint16 Number = 0;

    static NumberRecord FromBytes(QByteArrayView bytes) { return { RecordBytes::Int16(bytes, 0) }; }
    QByteArray ToBytes() const
    {
        QByteArray bytes(kLength, '\0');
        RecordBytes::SetInt16(bytes, 0, Number);
        return bytes;
    }
};

// A record that is one blank-padded text of Width characters, kept as stored (not trimmed):
// KVG-CADM (8), KVL-THM (30), KVL-LST (40), KVL-TIT (65).
template <int Width> struct TextRecord
{
    static constexpr int kLength = Width;

    QString Text;

    static TextRecord FromBytes(QByteArrayView bytes) { return { Cp1252::decode(bytes) }; }
    QByteArray ToBytes() const { return Cp1252::encode(RecordBytes::Fit(Text, Width)); }
};
