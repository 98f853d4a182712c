#include "util/TextFile.h"

#include "util/Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QStringList TextFile::SplitLines(QByteArrayView bytes)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(Cp1252::decode(bytes.sliced(start, i - start)));
        if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(Cp1252::decode(bytes.sliced(start)));
    return lines;
}

QByteArray TextFile::JoinLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes.append(Cp1252::encode(line));
        bytes.append("\r\n", 2);
    }
    return bytes;
}

std::optional<QStringList> TextFile::ReadLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return SplitLines(file.readAll());
}

bool TextFile::WriteLines(const QString &path, const QStringList &lines)
{
    return WriteBytes(path, JoinLines(lines));
}

bool TextFile::WriteBytes(const QString &path, const QByteArray &bytes)
{
    // Renaming a new file over a read-only one would succeed: the file itself is asked first.
    if (QFileInfo::exists(path)) {
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
    }
    QSaveFile file(path);
    // Unbuffered, so that a write the disk stops half-way (full, over a quota) shows here as a
    // short write: buffered, the write reports the whole size and the commit keeps a cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool TextFile::CreateIfMissing(const QString &path)
{
    if (QFile::exists(path))
        return true;
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}
