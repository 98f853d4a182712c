#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

// ZIP archives of plain files. The only place that knows the ZIP library: the rest of the
// program sees entries, bytes and French reasons.
class ZipArchive
{
public:
    struct Entry
    {
        QString name;
        qint64 size = 0;
        // A plain file: not a folder, a symbolic link or anything else an archiver may store.
        bool isFile = true;
        bool encrypted = false;
    };
    // A file to store: its name inside the archive, its local path.
    using Source = std::pair<QString, QString>;
    using ProgressFunction = std::function<void(int percent)>;
    // Receives an entry's bytes block after block; false stops the reading.
    using Sink = std::function<bool(QByteArrayView block)>;

    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // Writes an archive at path holding the files, deflated at level (0-9), without encryption;
    // progress goes from 0 to 100 as the bytes are compressed. A file already at path is
    // replaced only by a complete archive. False with a reason when it could not be written.
    static bool Create(const QString &path, const QList<Source> &files, int level,
        const ProgressFunction &progress, QString *reason);

    // Opens an archive for reading, its structure checked (a truncated archive is refused).
    bool Open(const QString &path);
    const QList<Entry> &Entries() const { return m_entries; }
    // Reads entry index whole; false when its bytes do not come out whole and with their
    // checksum (altered or cut data), or when sink stopped the reading.
    bool Read(int index, const Sink &sink);
    // Why Open or Read failed, in French (empty when sink stopped the reading).
    const QString &Reason() const { return m_reason; }

private:
    void Close();

    struct Handle;
    Handle *m_handle = nullptr;
    QList<Entry> m_entries;
    QString m_reason;
};
