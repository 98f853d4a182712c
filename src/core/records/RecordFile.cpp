/*
 * Wraps a QFile as numbered fixed-length records. Open picks read-write or read-only access, and
 * the count always comes from the current file length, so records appended through this object are
 * counted at once. Each read or write seeks to (n - 1) times the record length. Writes flush
 * straight away so that errors show up in the return value. ReplaceAll closes the handle, rewrites
 * the whole file and reopens it when it was open before.
 */
#include "records/RecordFile.h"

#include "util/TextFile.h"

#include <QFileInfo>

#include <algorithm>

RecordFile::RecordFile(const QString &path, int recordLength)
    : m_file(path)
    , m_length(recordLength)
    , m_path(path)
{ }

// QFile creates a missing file in ReadWrite mode. If both modes fail, the result is true only when
// no file exists, so an uncreatable file reads as empty.
bool RecordFile::Open()
{
    if (m_file.isOpen())
        return true;
    if (m_file.open(QIODevice::ReadWrite) || m_file.open(QIODevice::ReadOnly))
        return true;
    return !QFileInfo::exists(m_path);
}

void RecordFile::Close()
{
    m_file.close();
}

qint64 RecordFile::Count() const
{
    // Whole records only: 610 bytes with 303-byte records gives 2, and the last 4 bytes are
    // ignored.
    return m_file.isOpen() ? m_file.size() / m_length : 0;
}

bool RecordFile::Read(qint64 n, QByteArray &record)
{
    if (n < 1 || n > Count() || !m_file.seek((n - 1) * m_length))
        return false;
    QByteArray bytes = m_file.read(m_length);
    // A short read near a partial tail is refused rather than returned truncated.
    if (bytes.size() != m_length)
        return false;
    record = std::move(bytes);
    return true;
}

bool RecordFile::Write(qint64 n, QByteArrayView record)
{
    if (n < 1 || record.size() != m_length || !IsWritable())
        return false;
    if (!m_file.seek((n - 1) * m_length))
        return false;
    // The write may only reach the buffer: a full disk shows at the flush.
    const bool ok = m_file.write(record.data(), m_length) == m_length;
    return m_file.flush() && ok;
}

bool RecordFile::WriteRun(qint64 first, QByteArrayView records)
{
    // first may equal Count() + 1, so a run can start just after the last record and lengthen the
    // file.
    if (first < 1 || first > Count() + 1 || records.size() % m_length != 0 || !IsWritable())
        return false;
    if (!m_file.seek((first - 1) * m_length))
        return false;
    const bool ok = m_file.write(records.data(), records.size()) == records.size();
    return m_file.flush() && ok;
}

bool RecordFile::Append(QByteArrayView records)
{
    // Seeking to Count() times the length means a partial tail is overwritten: with 610 bytes and
    // 303-byte records, writing starts at 606.
    if (!IsWritable() || records.size() % m_length != 0 || !m_file.seek(Count() * m_length))
        return false;
    const bool ok = m_file.write(records.data(), records.size()) == records.size();
    return m_file.flush() && ok;
}

QByteArray RecordFile::ReadAll()
{
    return ReadFirst(Count());
}

QByteArray RecordFile::ReadFirst(qint64 count)
{
    if (!m_file.isOpen() || count < 1 || !m_file.seek(0))
        return {};
    // Reads no more than the file's whole records, however large count is.
    return m_file.read(std::min(count, Count()) * m_length);
}

bool RecordFile::ReplaceAll(const QByteArray &records)
{
    // Renaming a new file over a read-only one would succeed: ask the file itself first.
    if (QFileInfo::exists(m_path) && !IsWritable()) {
        QFile probe(m_path);
        if (!probe.open(QIODevice::ReadWrite))
            return false;
    }
    const bool wasOpen = m_file.isOpen();
    // The handle is closed so the rewrite does not happen under an open descriptor. It is reopened
    // only if it was open before.
    m_file.close();
    const bool ok = TextFile::WriteBytes(m_path, records);
    if (wasOpen)
        Open();
    return ok;
}
