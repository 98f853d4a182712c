#include "RawZip.h"

#include <algorithm>

namespace {

void Put16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}

void Put32(QByteArray &out, quint32 value)
{
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

} // namespace

quint32 RawZip::Crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

RawZip &RawZip::Add(const QString &name, const QByteArray &bytes, Kind kind)
{
    m_entries.append({ name.toUtf8(), bytes, kind, Crc32(bytes) });
    return *this;
}

RawZip &RawZip::SpoilChecksum()
{
    m_entries.last().crc ^= 0x5a5a5a5au;
    return *this;
}

QByteArray RawZip::Bytes() const
{
    QByteArray out;
    QByteArray central;
    for (const Entry &e : m_entries) {
        const quint32 offset = quint32(out.size());
        const bool ascii
            = std::all_of(e.name.begin(), e.name.end(), [](char c) { return quint8(c) < 0x80; });
        const quint32 utf8 = ascii ? 0 : 0x0800;
        const auto header = [&](QByteArray &to) {
            Put16(to, 20); // version needed
            Put16(to, utf8); // flags
            Put16(to, 0); // stored
            Put16(to, 0); // time
            Put16(to, 0x21); // date: 1980-01-01
            Put32(to, e.crc);
            Put32(to, quint32(e.bytes.size()));
            Put32(to, quint32(e.bytes.size()));
            Put16(to, quint32(e.name.size()));
            Put16(to, 0); // extra
        };
        Put32(out, 0x04034b50);
        header(out);
        out.append(e.name).append(e.bytes);

        Put32(central, 0x02014b50);
        // Made by: Unix for a link (its type lives in the Unix attributes), else DOS.
        Put16(central, e.kind == Kind::Link ? (3 << 8) | 20 : 20);
        header(central);
        Put16(central, 0); // comment
        Put16(central, 0); // disk
        Put16(central, 0); // internal attributes
        Put32(central,
            e.kind == Kind::Link         ? (0120777u << 16)
                : e.kind == Kind::Folder ? 0x10u
                                         : 0x20u);
        Put32(central, offset);
        central.append(e.name);
    }
    const quint32 centralOffset = quint32(out.size());
    out.append(central);
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, quint32(m_entries.size()));
    Put16(out, quint32(m_entries.size()));
    Put32(out, quint32(central.size()));
    Put32(out, centralOffset);
    Put16(out, 0);
    return out;
}
