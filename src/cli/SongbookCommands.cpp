// Songbooks and the numbers songs carry in them, as the three songbook windows handle them.

#include "CliCommand.h"
#include "SongSheetPdf.h"
#include "collections/SongbookNumbers.h"
#include "collections/SongbookSongs.h"
#include "collections/Songbooks.h"
#include "records/RecordBytes.h"
#include "session/Session.h"
#include "songs/SongLookup.h"
#include "util/RowOrder.h"

#include <algorithm>

namespace {

// The songbook named by the argument at index, or 0 with "Recueil B inexistant.".
int SongbookArgument(const CliContext &c, int index)
{
    bool ok = false;
    const int n = c.args.value(index).toInt(&ok);
    // Only whole numbers from 1 to the songbook count pass; with 12 songbooks, "0", "13" or "x"
    // all print the message and give 0, which every caller takes as failure since no songbook is
    // numbered 0.
    if (!ok || n < 1 || n > c.session.database.Counts().SongbookCount) {
        c.Err(QStringLiteral("Recueil ") + c.args.value(index) + QStringLiteral(" inexistant."));
        return 0;
    }
    return n;
}

// The song named by the argument at index, read as the windows read their box (its message
// when none).
int SongArgument(const CliContext &c, int index, CountStyle style)
{
    const SongEntryResult found
        = SongLookup::ReadSongEntry(c.session.database, c.args.value(index), style);
    // A song of 0 means the lookup found nothing, and its message says why; callers stop on the 0.
    if (found.song == 0)
        c.Err(found.message);
    return found.song;
}

// The rows of a songbook as its window shows them: sorted on the title, equal titles in link
// order.
std::vector<SongbookSongRow> RowsByTitle(Database &db, int songbook)
{
    std::vector<SongbookSongRow> rows = SongbookSongs::Rows(db, songbook);
    // stable_sort keeps the order Rows returned for rows whose titles compare equal under
    // RowOrder::Less, so two songs with equal titles stay in link order.
    std::stable_sort(
        rows.begin(), rows.end(), [](const SongbookSongRow &a, const SongbookSongRow &b) {
            return RowOrder::Less(a.Title(), b.Title());
        });
    return rows;
}

// NAME ABBR PUBLISHER O|N from index on; false (usage) when the last is neither O nor N.
bool SongbookFields(const CliContext &c, int index, RecueilRecord &fields)
{
    // The fourth field is checked first, so a bad O|N refuses the whole set and leaves fields
    // untouched; callers check the argument count before, since the other fields are read with
    // operator[].
    const QString use = c.args.value(index + 3);
    if (use != QStringLiteral("O") && use != QStringLiteral("N"))
        return false;
    fields.NomRecueil = c.args[index];
    fields.NomAbregeDuRecueil = c.args[index + 1];
    fields.NomEditeur = c.args[index + 2];
    fields.InUse = use;
    return true;
}

// Shared end of songbook-add and songbook-edit: on success the written songbook's number goes to
// standard output, so a script can pick up a new songbook's number, with exit code 0; otherwise
// the write's message and 1.
int Written(const CliContext &c, const SongbookWrite &written)
{
    if (!written.Ok()) {
        c.Err(written.message);
        return 1;
    }
    c.Out(QString::number(written.songbook));
    return 0;
}

// songbooks [--in-use]
int ListSongbooks(CliContext &c)
{
    const bool inUse = c.args.value(0) == QStringLiteral("--in-use");
    // --in-use counts only as the first argument; any other word, or any extra argument, is a
    // usage error with code 64.
    if (c.args.size() > (inUse ? 1 : 0)) {
        c.Err(QStringLiteral("usage: songbooks [--in-use]"));
        return 64;
    }
    for (const SongbookEntry &e : Songbooks::List(c.session.database, inUse)) {
        const RecueilRecord &r = e.record;
        // Columns: number, abbreviation, name, publisher, then O or N for in use.
        c.Out(QStringList { QString::number(e.number), r.NomAbregeDuRecueil, r.NomRecueil,
            r.NomEditeur, r.IsInUse() ? QStringLiteral("O") : QStringLiteral("N") }
                  .join(u'\t'));
    }
    return 0;
}

// songbook-add NAME ABBR PUBLISHER O|N
int AddSongbook(CliContext &c)
{
    RecueilRecord fields;
    if (c.args.size() != 4 || !SongbookFields(c, 0, fields)) {
        c.Err(QStringLiteral("usage: songbook-add NAME ABBR PUBLISHER O|N"));
        return 64;
    }
    return Written(c, Songbooks::Add(c.session.database, fields));
}

// songbook-edit B NAME ABBR PUBLISHER O|N
int EditSongbook(CliContext &c)
{
    RecueilRecord fields;
    // The fields are checked before the songbook number, so a malformed command reports usage (64)
    // even when B is also wrong.
    if (c.args.size() != 5 || !SongbookFields(c, 1, fields)) {
        c.Err(QStringLiteral("usage: songbook-edit B NAME ABBR PUBLISHER O|N"));
        return 64;
    }
    const int songbook = SongbookArgument(c, 0);
    if (songbook == 0)
        return 1;
    return Written(c, Songbooks::Modify(c.session.database, songbook, fields));
}

// songbook-songs B
int SongbookSongsCommand(CliContext &c)
{
    if (c.args.size() != 1) {
        c.Err(QStringLiteral("usage: songbook-songs B"));
        return 64;
    }
    const int songbook = SongbookArgument(c, 0);
    if (songbook == 0)
        return 1;
    for (const SongbookSongRow &row : RowsByTitle(c.session.database, songbook))
        c.Out(row.RowText());
    return 0;
}

// set-number SONG B NUMBER
int SetNumber(CliContext &c)
{
    if (c.args.size() != 3) {
        c.Err(QStringLiteral("usage: set-number SONG B NUMBER"));
        return 64;
    }
    const int song = SongArgument(c, 0, CountStyle::Plain);
    // The songbook is checked only once the song was found, so each failing command prints one
    // message; either 0 ends with exit code 1.
    const int songbook = song == 0 ? 0 : SongbookArgument(c, 1);
    if (songbook == 0)
        return 1;
    Database &db = c.session.database;
    // Store is given what Find returned for this songbook and song, together with the NUMBER text
    // as typed; a refused write prints its message.
    const SongbookNumberWrite written = SongbookNumbers::Store(
        db, SongbookNumbers::Find(db, songbook, song), songbook, song, c.args[2]);
    if (!written.Ok())
        c.Err(written.message);
    return written.Ok() ? 0 : 1;
}

// remove-number SONG B
int RemoveNumber(CliContext &c)
{
    if (c.args.size() != 2) {
        c.Err(QStringLiteral("usage: remove-number SONG B"));
        return 64;
    }
    const int song = SongArgument(c, 0, CountStyle::Plain);
    const int songbook = song == 0 ? 0 : SongbookArgument(c, 1);
    if (songbook == 0)
        return 1;
    Database &db = c.session.database;
    // Remove works on what Find returned for the pair; when it is not Ok its message goes to the
    // error stream and the exit code is 1.
    const SongbookNumberWrite written
        = SongbookNumbers::Remove(db, SongbookNumbers::Find(db, songbook, song));
    if (!written.Ok())
        c.Err(written.message);
    return written.Ok() ? 0 : 1;
}

// songbook-print B SONG FILE.pdf
int PrintFromSongbook(CliContext &c)
{
    if (c.args.size() != 3) {
        c.Err(QStringLiteral("usage: songbook-print B SONG FILE.pdf"));
        return 64;
    }
    const int songbook = SongbookArgument(c, 0);
    if (songbook == 0)
        return 1;
    Database &db = c.session.database;
    const QString entry = c.args[1].trimmed();
    // Here the entry is trimmed and read with CountStyle::SignBlank rather than Plain; the trimmed
    // text is also what Write later tests for being numeric.
    const SongEntryResult found = SongLookup::ReadSongEntry(db, entry, CountStyle::SignBlank);
    if (found.song == 0) {
        c.Err(found.message);
        return 1;
    }
    const std::vector<SongbookSongRow> rows = RowsByTitle(db, songbook);
    // The song must be linked to this songbook; otherwise the not-in-songbook message is printed
    // and the exit code is 1.
    const auto row = std::find_if(
        rows.begin(), rows.end(), [&](const SongbookSongRow &r) { return r.song == found.song; });
    if (row == rows.end()) {
        c.Err(SongbookNumbers::NotInSongbookMessage());
        return 1;
    }
    // SongbookArgument has already checked that the number lies within the songbook count, which
    // this dereference relies on.
    const QString abbreviation = db.ReadSongbook(songbook)->NomAbregeDuRecueil;
    // The reference is built from the abbreviation and the first cell of the song's first row in
    // title order, and it is passed in, so it overrides any reference the entry names.
    return SongSheetPdf::Write(c, found, entry,
        SongbookSongs::Reference(abbreviation, row->RowText().section(u'\t', 0, 0)), c.args[2]);
}

// Each constant registers its command by name when static objects are initialised; that is how
// main finds these handlers inside the anonymous namespace.
const CliCommand kSongbooks("songbooks", "songbooks [--in-use]", ListSongbooks);
const CliCommand kSongbookAdd(
    "songbook-add", "songbook-add NAME ABBR PUBLISHER O|N (prints B)", AddSongbook);
const CliCommand kSongbookEdit(
    "songbook-edit", "songbook-edit B NAME ABBR PUBLISHER O|N", EditSongbook);
const CliCommand kSongbookSongs("songbook-songs", "songbook-songs B", SongbookSongsCommand);
const CliCommand kSetNumber("set-number", "set-number SONG B NUMBER", SetNumber);
const CliCommand kRemoveNumber("remove-number", "remove-number SONG B", RemoveNumber);
const CliCommand kSongbookPrint(
    "songbook-print", "songbook-print B SONG FILE.pdf", PrintFromSongbook);

} // namespace
