#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

// A file of fixed-length records numbered from 1, opened for random access. Its record count is
// its length divided by the record length: a partial tail (never written by the program) is
// ignored by readers. Each record is written in one call, so a record is never left half-long.
class RecordFile
{
public:
    RecordFile(const QString &path, int recordLength);

    // Opens for reading and writing, creating the file empty when it is absent; a file that
    // refuses writing (read-only, copied from a CD) is opened for reading only, so readers still
    // see its records and only writers fail. False when the file exists but cannot be read (a
    // folder in its place, no permission); a missing file that cannot be created reads as empty.
    bool Open();
    void Close();
    bool IsOpen() const { return m_file.isOpen(); }
    bool IsWritable() const { return m_file.isOpen() && m_file.isWritable(); }
    const QString &Path() const { return m_path; }
    int RecordLength() const { return m_length; }
    qint64 Count() const;

    // False (and record untouched) when n is outside 1..Count().
    bool Read(qint64 n, QByteArray &record);
    bool Write(qint64 n, QByteArrayView record);
    // Writes whole records from record first on, in one call; false when they would start
    // beyond the last record.
    bool WriteRun(qint64 first, QByteArrayView records);
    // Writes whole records after the last whole record, in one call.
    bool Append(QByteArrayView records);
    // Every whole record in one read.
    QByteArray ReadAll();
    // The first whole records, at most count of them, in one read: a file longer than what the
    // caller can use is not read to its end.
    QByteArray ReadFirst(qint64 count);
    // Replaces the whole content with the given records, atomically, and reopens the file when
    // it was open. A file that cannot be written in place (read-only, a folder in its place)
    // is left as it was and the answer is false.
    bool ReplaceAll(const QByteArray &records);

private:
    QFile m_file;
    int m_length;
    QString m_path;
};
