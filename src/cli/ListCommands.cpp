// Commands on the personal list: each loads the list as its window does, applies one operation
// and saves; on an error nothing is written.

#include "CliCommand.h"
#include "lists/ListTransfer.h"
#include "lists/PersonalList.h"
#include "lists/PersonalListFile.h"
#include "lists/PersonalListSearch.h"
#include "session/Session.h"
#include "songs/SongLookup.h"

namespace {

// The search box holds 40 characters, upper-cased as they are typed.
constexpr int kExtractLength = 40;

QString ListPath(const CliContext &c)
{
    return PersonalListFile::PathIn(c.session.folders);
}

bool Load(CliContext &c, PersonalList &list)
{
    // The load message is printed here, so callers only return 1.
    const FileResult loaded = PersonalListFile::Load(ListPath(c), list.Rows());
    if (!loaded.Ok())
        c.Err(loaded.Message());
    return loaded.Ok();
}

int Save(CliContext &c, const PersonalList &list)
{
    const FileResult saved = PersonalListFile::Save(ListPath(c), list.Rows());
    if (saved.Ok())
        return 0;
    c.Err(saved.Message());
    return 1;
}

int Usage(CliContext &c, const char *usage)
{
    c.Err(QStringLiteral("usage: ") + QString::fromUtf8(usage));
    return 64;
}

// The 0-based row of the 1-based ROW argument, or -1 with a message.
int Row(CliContext &c, const PersonalList &list)
{
    bool ok = false;
    // ROW is 1-based, so "3" gives row 2. A non-number or a row outside the list both end in the
    // same message.
    const int row = c.args[0].toInt(&ok) - 1;
    if (ok && list.Contains(row))
        return row;
    c.Err(QStringLiteral("Ligne ") + c.args[0] + QStringLiteral(" inexistante."));
    return -1;
}

int Show(CliContext &c)
{
    PersonalList list;
    if (!Load(c, list))
        return 1;
    c.Out(PersonalList::Caption(c.session.listSettings.ListTitle));
    for (const PersonalListRow &row : list.Rows())
        c.Out(row.Line());
    return 0;
}

int Search(CliContext &c)
{
    PersonalList list;
    if (c.args.size() < 1)
        return Usage(c, "list-search EXTRACT");
    if (!Load(c, list))
        return 1;
    // The extract is shaped as the 40-character search box would hold it.
    const QString extract = PersonalListRow::TypedCell(c.args[0], kExtractLength, true);
    PersonalListSearch::Questions yes;
    // Every question SearchAndAdd asks is answered Yes, and it is never told to stop, as if the
    // user pressed Yes each time.
    yes.add = [](const QString &) { return PersonalListSearch::Answer::Yes; };
    yes.goOn = [] { return true; };
    const PersonalListSearch::End end = PersonalListSearch::SearchAndAdd(
        c.session.database, list, extract, c.session.database.progress(), yes);
    // The list is saved even when the search ended on a full list, so the songs added before that
    // point are kept. Only then is the full message printed and 1 returned.
    if (Save(c, list) != 0)
        return 1;
    if (end != PersonalListSearch::End::Full)
        return 0;
    c.Err(PersonalList::FullMessage());
    return 1;
}

int Add(CliContext &c)
{
    if (c.args.size() < 1)
        return Usage(c, "list-add ENTRY...");
    Database &db = c.session.database;
    PersonalListRows rows;
    // Every entry is looked up before anything is written, so one unknown entry stops the command
    // with its message and no row appended.
    for (const QString &entry : c.args) {
        const SongEntryResult found = SongLookup::ReadSongEntry(db, entry, CountStyle::Plain);
        if (!found.message.isEmpty()) {
            c.Err(found.message);
            return 1;
        }
        rows.append(PersonalListRow::OfSong(db, found.song));
    }
    // Rows are appended to the file directly; the list is not loaded and saved as a whole.
    const FileResult appended = PersonalListFile::Append(ListPath(c), rows);
    if (appended.Ok())
        return 0;
    c.Err(appended.Message());
    return 1;
}

int AddFree(CliContext &c)
{
    PersonalList list;
    if (c.args.size() < 1)
        return Usage(c, "list-add-free TITLE [KEY]");
    if (!Load(c, list))
        return 1;
    // A negative row means the list is full.
    const int row = list.AddFree();
    if (row < 0) {
        c.Err(PersonalList::FullMessage());
        return 1;
    }
    // KEY is optional: value(1) gives an empty string when it is absent.
    list.SetKey(row, PersonalListRow::TypedCell(c.args.value(1), PersonalListRow::kKeyLength));
    list.SetTitle(row, PersonalListRow::TypedCell(c.args[0], PersonalListRow::kTitleLength, true));
    return Save(c, list);
}

int Edit(CliContext &c)
{
    PersonalList list;
    if (c.args.size() < 2)
        return Usage(c, "list-edit ROW KEY [TITLE]");
    if (!Load(c, list))
        return 1;
    const int row = Row(c, list);
    if (row < 0)
        return 1;
    list.SetKey(row, PersonalListRow::TypedCell(c.args[1], PersonalListRow::kKeyLength));
    // Without TITLE the row keeps its current title.
    if (c.args.size() > 2)
        list.SetTitle(
            row, PersonalListRow::TypedCell(c.args[2], PersonalListRow::kTitleLength, true));
    return Save(c, list);
}

// A command on one row: list-up, list-down, list-remove.
CliHandler RowCommand(const char *usage, int (PersonalList::*operation)(int))
{
    // The usage text and the member pointer are captured by value, so one lambda per command
    // outlives this call.
    return [usage, operation](CliContext &c) {
        PersonalList list;
        if (c.args.size() < 1)
            return Usage(c, usage);
        if (!Load(c, list))
            return 1;
        const int row = Row(c, list);
        if (row < 0)
            return 1;
        (list.*operation)(row);
        return Save(c, list);
    };
}

int Sort(CliContext &c)
{
    PersonalList list;
    if (!Load(c, list))
        return 1;
    list.SortByTitle();
    return Save(c, list);
}

int Clear(CliContext &c)
{
    PersonalList list;
    // The file is not loaded here: the list is emptied through the settings and saved over the
    // file. The settings are written only if that save succeeded.
    list.Clear(c.session.listSettings);
    if (Save(c, list) != 0)
        return 1;
    if (c.session.listSettings.Save(c.session.ListSettingsPath()))
        return 0;
    c.Err(FileResult::CannotWrite(c.session.ListSettingsPath()).Message());
    return 1;
}

int Transfer(CliContext &c)
{
    PersonalList list;
    if (c.args.size() < 1)
        return Usage(c, "list-transfer FILE");
    if (!Load(c, list))
        return 1;
    Database &db = c.session.database;
    // FILE is used as given rather than through PathArgument, so a relative name resolves from the
    // current folder, which start-up moves into the root folder.
    if (ListTransfer::Write(db, list.Rows(), c.args[0], db.progress()))
        return 0;
    c.Err(ListTransfer::CannotWriteMessage(c.args[0]));
    return 1;
}

// Each static CliCommand registers itself in the registry when the program starts.
const CliCommand kShow("list-show", "list-show", Show);
const CliCommand kSearch("list-search", "list-search EXTRACT", Search);
const CliCommand kAdd("list-add", "list-add ENTRY...", Add);
const CliCommand kAddFree("list-add-free", "list-add-free TITLE [KEY]", AddFree);
const CliCommand kEdit("list-edit", "list-edit ROW KEY [TITLE]", Edit);
const CliCommand kUp("list-up", "list-up ROW", RowCommand("list-up ROW", &PersonalList::MoveUp));
const CliCommand kDown(
    "list-down", "list-down ROW", RowCommand("list-down ROW", &PersonalList::MoveDown));
const CliCommand kRemove(
    "list-remove", "list-remove ROW", RowCommand("list-remove ROW", &PersonalList::Remove));
const CliCommand kSort("list-sort", "list-sort", Sort);
const CliCommand kClear("list-clear", "list-clear", Clear);
const CliCommand kTransfer("list-transfer", "list-transfer FILE", Transfer);

} // namespace
