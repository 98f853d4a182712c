/*
 * Converts one songbook record to and from its fixed 66-byte layout: a 16-bit publisher number at
 * offset 0, then text fields of 35, 8, 20 and 1 bytes packed back to back at offsets 2, 37, 45 and
 * 65.
 */
#include "records/RecueilRecord.h"

#include "records/RecordBytes.h"

RecueilRecord RecueilRecord::FromBytes(QByteArrayView bytes)
{
    RecueilRecord r;
    r.PublisherNumber = RecordBytes::Int16(bytes, 0);
    r.NomRecueil = RecordBytes::Text(bytes, 2, 35);
    r.NomAbregeDuRecueil = RecordBytes::Text(bytes, 37, 8);
    r.NomEditeur = RecordBytes::Text(bytes, 45, 20);
    r.InUse = RecordBytes::Text(bytes, 65, 1);
    return r;
}

QByteArray RecueilRecord::ToBytes() const
{
    // Starts all blanks; the five fields then fill exactly 66 bytes (2+35+8+20+1).
    QByteArray bytes(kLength, ' ');
    RecordBytes::SetInt16(bytes, 0, PublisherNumber);
    RecordBytes::SetText(bytes, 2, 35, NomRecueil);
    RecordBytes::SetText(bytes, 37, 8, NomAbregeDuRecueil);
    RecordBytes::SetText(bytes, 45, 20, NomEditeur);
    RecordBytes::SetText(bytes, 65, 1, InUse);
    return bytes;
}
