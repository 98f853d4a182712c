#pragma once

#include "records/AdminRecord.h"
#include "records/ChantRecord.h"
#include "records/ChantRecueilLink.h"
#include "records/DataFile.h"
#include "records/Database.h"
#include "records/GestionRecord.h"
#include "records/PlainRecords.h"
#include "records/RecueilRecord.h"

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>

// The record type of each data file, so that a file is never sliced with another's layout.
template <DataFile Handle> struct RecordOf;
template <> struct RecordOf<DataFile::Gest>
{
    using Type = GestionRecord;
};
template <> struct RecordOf<DataFile::Admt>
{
    using Type = AdminRecord;
};
template <> struct RecordOf<DataFile::Oadm>
{
    using Type = NumberRecord;
};
template <> struct RecordOf<DataFile::Cht>
{
    using Type = ChantRecord;
};
template <> struct RecordOf<DataFile::Ocht>
{
    using Type = NumberRecord;
};
template <> struct RecordOf<DataFile::Lst>
{
    using Type = TextRecord<40>;
};
template <> struct RecordOf<DataFile::Rec>
{
    using Type = RecueilRecord;
};
template <> struct RecordOf<DataFile::Crec>
{
    using Type = ChantRecueilLink;
};
template <> struct RecordOf<DataFile::Cadm>
{
    using Type = TextRecord<8>;
};
template <> struct RecordOf<DataFile::Ocle>
{
    using Type = NumberRecord;
};
template <> struct RecordOf<DataFile::Thm>
{
    using Type = TextRecord<30>;
};
template <> struct RecordOf<DataFile::Tit>
{
    using Type = TextRecord<65>;
};

// Every whole record of one data file, read in one go, for the operations that visit all of
// them: the count (never above the count the database keeps for the file, see
// Database::CountLimit), record i as its typed struct or as its bytes for the scans that read
// one field of every record, and one record written back in place.
//
//     RecordArray<DataFile::Cht> songs(db);
//     for (qint64 i = 1; i <= songs.Count(); ++i)
//         use(songs.At(i));
template <DataFile Handle> class RecordArray
{
public:
    using Record = typename RecordOf<Handle>::Type;
    static constexpr int kLength = Record::kLength;

    explicit RecordArray(Database &db)
        : m_db(db)
    {
        std::optional<QByteArray> bytes = db.ReadAllRecords(Handle);
        m_readable = bytes.has_value();
        if (bytes)
            m_bytes = std::move(*bytes);
        m_count = std::min<qint64>(db.CountLimit(Handle), m_bytes.size() / kLength);
    }

    // False when the file exists but could not be read (a folder in its place, no permission):
    // it then holds no record, and nothing may be rebuilt from it. A missing file is empty.
    bool IsReadable() const { return m_readable; }
    qint64 Count() const { return m_count; }
    // Record i, 1 to Count(), as stored.
    QByteArrayView Bytes(qint64 i) const
    {
        return QByteArrayView(m_bytes).sliced((i - 1) * kLength, kLength);
    }
    Record At(qint64 i) const { return Record::FromBytes(Bytes(i)); }
    // Writes record i into the file and into this copy; false, and nothing changed, when i is
    // outside 1..Count() or the file cannot be written.
    bool WriteBack(qint64 i, const Record &record)
    {
        const QByteArray bytes = record.ToBytes();
        if (i < 1 || i > m_count || !m_db.WriteRecord(Handle, i, bytes))
            return false;
        m_bytes.replace((i - 1) * kLength, kLength, bytes);
        return true;
    }

    // Appends a record after the last one, raising the database's count of the file; its number,
    // or 0 (nothing changed) when the count is at its limit or the file cannot be written.
    qint64 Append(const Record &record)
    {
        const QByteArray bytes = record.ToBytes();
        const qint64 n = m_db.AppendRecord(Handle, bytes);
        if (n == 0)
            return 0;
        // Records this copy did not hold (the file was shorter than its count) read as blanks.
        m_bytes.truncate(m_count * kLength);
        m_bytes.append(QByteArray((n - 1 - m_count) * kLength, ' '));
        m_bytes.append(bytes);
        m_count = n;
        return n;
    }

private:
    Database &m_db;
    QByteArray m_bytes;
    qint64 m_count = 0;
    bool m_readable = false;
};
