#include "records/RecordFile.h"

#include "util/TextFile.h"

RecordFile::RecordFile(const QString &path, int recordLength)
    : m_file(path)
    , m_length(recordLength)
    , m_path(path)
{ }

bool RecordFile::Open()
{
    if (m_file.isOpen())
        return true;
    return m_file.open(QIODevice::ReadWrite);
}

void RecordFile::Close()
{
    m_file.close();
}

qint64 RecordFile::Count() const
{
    return m_file.isOpen() ? m_file.size() / m_length : 0;
}

bool RecordFile::Read(qint64 n, QByteArray &record)
{
    if (n < 1 || n > Count() || !m_file.seek((n - 1) * m_length))
        return false;
    QByteArray bytes = m_file.read(m_length);
    if (bytes.size() != m_length)
        return false;
    record = std::move(bytes);
    return true;
}

bool RecordFile::Write(qint64 n, QByteArrayView record)
{
    if (n < 1 || record.size() != m_length || !m_file.isOpen())
        return false;
    if (!m_file.seek((n - 1) * m_length))
        return false;
    const bool ok = m_file.write(record.data(), m_length) == m_length;
    m_file.flush();
    return ok;
}

bool RecordFile::Append(QByteArrayView records)
{
    if (!m_file.isOpen() || records.size() % m_length != 0 || !m_file.seek(Count() * m_length))
        return false;
    const bool ok = m_file.write(records.data(), records.size()) == records.size();
    m_file.flush();
    return ok;
}

QByteArray RecordFile::ReadAll()
{
    if (!m_file.isOpen() || !m_file.seek(0))
        return {};
    return m_file.read(Count() * m_length);
}

bool RecordFile::ReplaceAll(const QByteArray &records)
{
    m_file.close();
    const bool ok = TextFile::WriteBytes(m_path, records);
    Open();
    return ok;
}
