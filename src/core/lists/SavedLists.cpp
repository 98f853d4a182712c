/*
 * Keeps numbered saved lists as one title record per number in the Lst data file plus one text
 * file per number holding the title, the subtitle and the personal list's lines. Save picks a slot
 * through SlotFor, writes the list file, then the title record, then refreshes the saved-list
 * count. Load copies a list file's lines after the first two into the personal list file, and
 * Delete overwrites the record with the free-slot mark and removes the list file. Rows, Exists and
 * SlotFor read only records numbered up to both the file's record count and
 * db.Counts().SavedListCount.
 */
#include "lists/SavedLists.h"

#include "lists/PersonalListFile.h"
#include "lists/PersonalListRow.h"

#include "records/Database.h"
#include "records/RecordArray.h"
#include "records/RecordBytes.h"
#include "settings/Folders.h"
#include "settings/ListSettings.h"
#include "util/AnsiCase.h"
#include "util/Cp1252.h"
#include "util/FileLimits.h"
#include "util/FileResult.h"
#include "util/NumberText.h"
#include "util/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace {

// Two backslashes; Save refuses a title with this prefix, since its record would then test as
// free.
constexpr QByteArrayView kFreeMark = "\\\\";

// Refreshes SavedListCount from the file, as opening it does.
void Recount(Database &db)
{
    // The open and close are done only for their effect on the counts; Save calls this even after
    // a failed record write.
    db.OpenDataFile(DataFile::Lst);
    db.CloseDataFile(DataFile::Lst);
}

} // namespace

QByteArray SavedLists::FreeSlot()
{
    // Padded with blanks to kTitleWidth, so a freed record keeps the 40-byte width of a title
    // record.
    return QByteArray(kFreeMark.data(), kFreeMark.size()).leftJustified(kTitleWidth, ' ');
}

QString SavedLists::RefusedTitleMessage()
{
    return QStringLiteral(
        "Un titre de liste ne peut pas commencer par deux barres obliques inverses.");
}

QString SavedLists::MissingListMessage(const QString &number)
{
    return QStringLiteral("Liste ") + number + QStringLiteral(" inexistante.");
}

QString SavedLists::TypedTitle(const QString &text)
{
    return AnsiCase::upper(TypedSubtitle(text));
}

QString SavedLists::TypedSubtitle(const QString &text)
{
    return PersonalListRow::Blanked(text).left(kTitleWidth);
}

bool SavedLists::IsFreeSlot(QByteArrayView record)
{
    // Only the first two bytes are tested: an empty or one-byte record is never free, whatever
    // follows the mark does not matter.
    return record.startsWith(kFreeMark);
}

std::vector<SavedListRow> SavedLists::Rows(Database &db)
{
    const RecordArray<DataFile::Lst> records(db);
    std::vector<SavedListRow> rows;
    // Both limits apply: with 5 records in the file but a SavedListCount of 3, only records 1 to 3
    // are listed.
    for (qint64 n = 1; n <= records.Count() && n <= db.Counts().SavedListCount; ++n) {
        const QByteArrayView bytes = records.Bytes(n);
        // Rows carry their record number, so free slots leave gaps: titles in records 1 and 3 give
        // rows numbered 1 and 3.
        if (!IsFreeSlot(bytes))
            rows.push_back(
                { PersonalListRow::Blanked(RecordBytes::RightTrimmed(Cp1252::decode(bytes))),
                    int(n) });
    }
    return rows;
}

bool SavedLists::Exists(Database &db, int n)
{
    const RecordArray<DataFile::Lst> records(db);
    // The range test comes first, so Bytes is only read for a record that exists.
    return n >= 1 && n <= records.Count() && n <= db.Counts().SavedListCount
        && !IsFreeSlot(records.Bytes(n));
}

QString SavedLists::ListFilePath(Database &db, int n)
{
    const Folders &folders = db.folders();
    // The file name depends only on n and the folder code, never on the title.
    return folders.DataFolderFile(
        QStringLiteral("LLS") + NumberText::Hashes(n) + u'.' + folders.FolderCode());
}

int SavedLists::SlotFor(Database &db, int current)
{
    const RecordArray<DataFile::Lst> records(db);
    const qint64 count = std::min<qint64>(records.Count(), db.Counts().SavedListCount);
    // A number the file does not hold (a stale or edited list settings file) is a new list.
    if (current >= 1 && current <= count)
        return current;
    for (qint64 n = 1; n <= count; ++n) {
        if (IsFreeSlot(records.Bytes(n)))
            return int(n);
    }
    // With no free slot the list is appended: a count of 4 with no free slot gives 5.
    return int(count) + 1;
}

SavedListResult SavedLists::Save(Database &db, ListSettings &list, const QString &title,
    const QString &subtitle, const QString &personalListPath, bool newList)
{
    // Such a title would read back as a free slot, and the list would be lost.
    if (title.startsWith(QStringLiteral("\\\\")))
        return { 0, RefusedTitleMessage() };
    // A new list passes 0, which is never in range, so it takes a free or appended slot and never
    // overwrites the current list.
    const int n = SlotFor(db, newList ? 0 : list.SavedListNumber);
    // Numbers above 32767 are refused as a write error on the Lst file before any file is written.
    if (n > std::numeric_limits<qint16>::max())
        return { 0, FileResult::CannotWrite(db.PathOf(DataFile::Lst)).Message() };
    QStringList lines { title, subtitle };
    // A missing personal list file saves only the title and subtitle; an unreadable one stops the
    // save before anything is written.
    if (QFileInfo::exists(personalListPath)) {
        const std::optional<QStringList> rows = TextFile::ReadFirstLines(
            personalListPath, PersonalListFile::kMaxRows, FileLimits::kMaxShortLine);
        if (!rows)
            return { 0, FileResult::CannotRead(personalListPath).Message() };
        lines += *rows;
    }
    const QString path = ListFilePath(db, n);
    // The list file goes first: if the record write then fails, the file stays on disk and
    // SavedListNumber is unchanged.
    if (!TextFile::WriteLines(path, lines))
        return { 0, FileResult::CannotWrite(path).Message() };
    // The title is cut or padded to 40 characters, then encoded in windows-1252.
    const QByteArray record = Cp1252::encode(RecordBytes::Fit(title, kTitleWidth));
    const bool written = db.WriteRecord(DataFile::Lst, n, record);
    Recount(db);
    if (!written)
        return { 0, FileResult::CannotWrite(db.PathOf(DataFile::Lst)).Message() };
    // Reached only once both writes succeeded.
    list.SavedListNumber = n;
    return { n, {} };
}

SavedListResult SavedLists::Load(
    Database &db, ListSettings &list, int n, const QString &personalListPath)
{
    if (!Exists(db, n))
        return { 0, MissingListMessage(QString::number(n)) };
    const QString path = ListFilePath(db, n);
    // A missing file is created empty, so the load gives an empty personal list and an empty title
    // and subtitle.
    TextFile::CreateIfMissing(path);
    // The title, the subtitle and the rows the personal list can hold.
    const std::optional<QStringList> lines
        = TextFile::ReadFirstLines(path, 2 + PersonalListFile::kMaxRows, FileLimits::kMaxShortLine);
    if (!lines)
        return { 0, FileResult::CannotRead(path).Message() };
    // With fewer than two lines, mid(2) is empty and the personal list file is written empty.
    if (!TextFile::WriteLines(personalListPath, lines->mid(2)))
        return { 0, FileResult::CannotWrite(personalListPath).Message() };
    list.SavedListNumber = n;
    list.ListTitle = lines->value(0);
    list.ListSubtitle = lines->value(1);
    return { n, {} };
}

SavedListResult SavedLists::Delete(Database &db, int n)
{
    if (!Exists(db, n))
        return { 0, MissingListMessage(QString::number(n)) };
    // The record is overwritten in place, so the numbers of later lists do not change.
    if (!db.WriteRecord(DataFile::Lst, n, FreeSlot()))
        return { 0, FileResult::CannotWrite(db.PathOf(DataFile::Lst)).Message() };
    QFile::remove(ListFilePath(db, n));
    return { n, {} };
}
