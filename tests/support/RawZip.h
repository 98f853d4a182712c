#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// ZIP archives written byte by byte (entries stored, not compressed), so that a test can make
// what no archiver of the program would: folder and link entries, names that climb out of a
// folder, a wrong checksum.
class RawZip
{
public:
    enum class Kind { File, Folder, Link };

    RawZip &Add(const QString &name, const QByteArray &bytes, Kind kind = Kind::File);
    // The last entry added is stored with a checksum that does not match its bytes.
    RawZip &SpoilChecksum();
    QByteArray Bytes() const;

    static quint32 Crc32(const QByteArray &bytes);

private:
    struct Entry
    {
        QByteArray name;
        QByteArray bytes;
        Kind kind;
        quint32 crc;
    };
    QList<Entry> m_entries;
};
