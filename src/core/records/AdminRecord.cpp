#include "records/AdminRecord.h"

#include "records/RecordBytes.h"

AdminRecord AdminRecord::FromBytes(QByteArrayView bytes)
{
    AdminRecord r;
    r.AdminCode = RecordBytes::Text(bytes, 0, 8);
    r.AdminName = RecordBytes::Text(bytes, 8, 27);
    r.Address1 = RecordBytes::Text(bytes, 35, 27);
    r.Address2 = RecordBytes::Text(bytes, 62, 27);
    r.Address3 = RecordBytes::Text(bytes, 89, 27);
    r.Address4 = RecordBytes::Text(bytes, 116, 20);
    r.AdministeredBy = RecordBytes::Int16(bytes, 136);
    r.reserved = bytes.sliced(138, 89).toByteArray();
    return r;
}

QByteArray AdminRecord::ToBytes() const
{
    QByteArray bytes(kLength, ' ');
    RecordBytes::SetText(bytes, 0, 8, AdminCode);
    RecordBytes::SetText(bytes, 8, 27, AdminName);
    RecordBytes::SetText(bytes, 35, 27, Address1);
    RecordBytes::SetText(bytes, 62, 27, Address2);
    RecordBytes::SetText(bytes, 89, 27, Address3);
    RecordBytes::SetText(bytes, 116, 20, Address4);
    RecordBytes::SetInt16(bytes, 136, AdministeredBy);
    bytes.replace(138, 89, reserved.leftJustified(89, ' ', true));
    return bytes;
}
