/*
 * Converts record 1 of KVG-GEST: a 60-character blank-padded supplier name, followed by one
 * reserved byte that is carried through unchanged.
 */
#include "records/GestionRecord.h"

#include "records/RecordBytes.h"

GestionRecord GestionRecord::FromBytes(QByteArrayView bytes)
{
    GestionRecord r;
    r.SupplierName = RecordBytes::Text(bytes, 0, 60);
    r.reserved = bytes.sliced(60, 1).toByteArray();
    return r;
}

QByteArray GestionRecord::ToBytes() const
{
    QByteArray bytes(kLength, ' ');
    RecordBytes::SetText(bytes, 0, 60, SupplierName);
    // leftJustified with truncation makes the reserved part exactly one byte, whatever its length
    // in memory.
    bytes.replace(60, 1, reserved.leftJustified(1, ' ', true));
    return bytes;
}
