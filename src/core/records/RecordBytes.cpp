/*
 * Reads and writes single fields of fixed-length records: texts are windows-1252, blank-padded and
 * trimmed on the right when read, and numbers are two bytes, low byte first.
 */
#include "records/RecordBytes.h"

#include "util/Cp1252.h"

QString RecordBytes::Text(QByteArrayView record, int offset, int width)
{
    return RightTrimmed(Cp1252::decode(record.sliced(offset, width)));
}

void RecordBytes::SetText(QByteArray &record, int offset, int width, const QString &text)
{
    const QByteArray bytes = Cp1252::encode(Fit(text, width));
    std::copy(bytes.begin(), bytes.end(), record.begin() + offset);
}

qint16 RecordBytes::Int16(QByteArrayView record, int offset)
{
    // The bytes 0x34 0x12 give 0x1234. The bytes 0xFF 0xFF give -1 through the signed cast.
    const auto lo = static_cast<unsigned char>(record[offset]);
    const auto hi = static_cast<unsigned char>(record[offset + 1]);
    return qint16(quint16(lo | (hi << 8)));
}

void RecordBytes::SetInt16(QByteArray &record, int offset, qint16 value)
{
    // Reversing Int16: -1 becomes quint16 0xFFFF, stored as 0xFF 0xFF.
    const auto u = quint16(value);
    record[offset] = char(u & 0xFF);
    record[offset + 1] = char(u >> 8);
}

QString RecordBytes::Fit(const QString &text, int width)
{
    if (text.size() >= width)
        return text.left(width);
    return text + QString(width - text.size(), u' ');
}

// Removes only blanks, so a trailing tab or other padding character stays.
QString RecordBytes::RightTrimmed(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}
