/*
 * Converts a KVL-CREC link to and from its six bytes: three 16-bit numbers, with the songbook at
 * 0, the song at 2 and the number in the songbook at 4.
 */
#include "records/ChantRecueilLink.h"

#include "records/RecordBytes.h"

ChantRecueilLink ChantRecueilLink::FromBytes(QByteArrayView bytes)
{
    ChantRecueilLink r;
    r.Songbook = RecordBytes::Int16(bytes, 0);
    r.Song = RecordBytes::Int16(bytes, 2);
    r.NumberInSongbook = RecordBytes::Int16(bytes, 4);
    return r;
}

QByteArray ChantRecueilLink::ToBytes() const
{
    QByteArray bytes(kLength, '\0');
    RecordBytes::SetInt16(bytes, 0, Songbook);
    RecordBytes::SetInt16(bytes, 2, Song);
    RecordBytes::SetInt16(bytes, 4, NumberInSongbook);
    return bytes;
}
