/*
 * Reads and writes the personal list file as text lines. Load creates the file when it is missing,
 * reads at most kMaxRows lines and turns each one into a row through Rows. Save and Append turn
 * rows back into lines with Bytes and write the whole file in one call. LoadSongs is Load with the
 * rows that name no song filtered out.
 */
#include "lists/PersonalListFile.h"

#include "settings/Folders.h"
#include "util/Cp1252.h"
#include "util/FileLimits.h"
#include "util/TextFile.h"

#include <QFile>

QString PersonalListFile::PathIn(const Folders &folders)
{
    return folders.DataFile(QStringLiteral("KVL-REUN"));
}

PersonalListRows PersonalListFile::Rows(const QStringList &lines)
{
    PersonalListRows rows;
    for (const QString &line : lines) {
        // The cap also holds when a caller passes more than kMaxRows lines.
        if (rows.size() >= kMaxRows)
            break;
        rows.append(PersonalListRow::FromLine(line));
    }
    return rows;
}

QByteArray PersonalListFile::Bytes(const PersonalListRows &rows)
{
    QStringList lines;
    lines.reserve(rows.size());
    for (const PersonalListRow &row : rows)
        lines.append(row.Line());
    return TextFile::JoinLines(lines);
}

FileResult PersonalListFile::Load(const QString &path, PersonalListRows &rows)
{
    // The rows are cleared first, so a failed read leaves none.
    rows.clear();
    // A missing file is created empty, so a new database loads an empty list instead of failing.
    TextFile::CreateIfMissing(path);
    const std::optional<QStringList> lines
        = TextFile::ReadFirstLines(path, kMaxRows, FileLimits::kMaxShortLine);
    if (!lines)
        return FileResult::CannotRead(path);
    rows = Rows(*lines);
    return {};
}

PersonalListRows PersonalListFile::LoadSongs(const QString &path, int songCount)
{
    PersonalListRows rows;
    // The load result is not checked: an unreadable file just gives no rows.
    Load(path, rows);
    // Drops free rows and rows whose number is text, 0, negative or above songCount.
    rows.removeIf([songCount](const PersonalListRow &row) { return row.Song(songCount) == 0; });
    return rows;
}

FileResult PersonalListFile::Save(const QString &path, const PersonalListRows &rows)
{
    if (!TextFile::WriteBytes(path, Bytes(rows)))
        return FileResult::CannotWrite(path);
    return {};
}

FileResult PersonalListFile::Append(const QString &path, const PersonalListRows &rows)
{
    QByteArray bytes;
    QFile file(path);
    // For a missing file, bytes stays empty and the new rows become the whole file.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return FileResult::CannotRead(path);
        bytes = file.readAll();
        file.close();
    }
    // For example, a file ending in "x\t\t3" becomes "x\t\t3\r\n" before the new lines. A file
    // that already ends in CR or LF is left as it is.
    if (!bytes.isEmpty() && !bytes.endsWith('\r') && !bytes.endsWith('\n'))
        bytes.append("\r\n", 2);
    bytes.append(Bytes(rows));
    // The whole file is replaced at once, so that a failure half-way loses no row already there.
    if (!TextFile::WriteBytes(path, bytes))
        return FileResult::CannotWrite(path);
    return {};
}
