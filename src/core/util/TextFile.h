#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

// Text files as the program stores them: windows-1252, CR LF. Readers accept CR LF, LF or CR,
// so that files edited on any system read back the same. Writers replace the whole file
// atomically: a crash leaves the old content or the new one, never a truncated file.
class TextFile
{
public:
    static QStringList SplitLines(QByteArrayView bytes);
    static QByteArray JoinLines(const QStringList &lines);
    // Nothing when the file cannot be opened.
    static std::optional<QStringList> ReadLines(const QString &path);
    // The first count lines of a file whose reader needs no more, each cut at maxLine bytes: at
    // most count × (maxLine + 2) bytes are read, however large or binary the file. Nothing when
    // the file cannot be opened (a folder in its place, no permission).
    static std::optional<QStringList> ReadFirstLines(
        const QString &path, int count, qsizetype maxLine);
    // False, and the file left as it was, when it cannot be written whole: read-only, a folder
    // in its place, a disk that fills up half-way.
    static bool WriteLines(const QString &path, const QStringList &lines);
    static bool WriteBytes(const QString &path, const QByteArray &bytes);
    // Creates an empty file when none exists; an existing file is left untouched.
    static bool CreateIfMissing(const QString &path);
};
