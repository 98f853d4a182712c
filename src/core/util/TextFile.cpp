#include "util/TextFile.h"

#include "util/Cp1252.h"
#include "util/SafeSave.h"

#include <QFile>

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

std::optional<QStringList> TextFile::ReadFirstLines(
    const QString &path, int count, qsizetype maxLine)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Never more than count lines of maxLine bytes and their ends: a file of megabytes, a binary
    // or a file of NUL bytes costs no more than the lines its reader needs.
    QStringList lines = SplitLines(file.read(qint64(count) * (maxLine + 2)));
    if (lines.size() > count)
        lines.resize(count);
    for (QString &line : lines)
        line.truncate(maxLine);
    return lines;
}

bool TextFile::WriteLines(const QString &path, const QStringList &lines)
{
    return WriteBytes(path, JoinLines(lines));
}

bool TextFile::WriteBytes(const QString &path, const QByteArray &bytes)
{
    return SafeSave::Save(path, bytes).Ok();
}

bool TextFile::CreateIfMissing(const QString &path)
{
    if (QFile::exists(path))
        return true;
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}
