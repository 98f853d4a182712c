// Commands on lyrics, copyright administrators, index rebuild and packing.

#include "CliCommand.h"
#include "indexes/IndexRebuild.h"
#include "lyrics/LyricsPacking.h"
#include "lyrics/LyricsReader.h"
#include "records/Administrators.h"
#include "session/Session.h"
#include "songs/SongLookup.h"
#include "util/NumberText.h"

namespace {

int Lyrics(CliContext &c)
{
    Database &db = c.session.database;
    bool numeric = false;
    // SongArgument prints the message for a non-number argument. This flag then turns that case
    // into usage code 64 instead of reading song 0.
    c.args.value(0).toInt(&numeric);
    const int number = c.SongArgument(0);
    if (!numeric)
        return 64;
    // No song comes back for a number outside the database, which is reported against the song
    // count.
    const auto song = db.ReadSong(number);
    if (!song) {
        c.Err(SongLookup::OutOfRangeMessage(db.Counts().SongCount, CountStyle::Plain));
        return 1;
    }
    const SongLyrics lyrics = LyricsReader::ReadSongLyrics(db, *song);
    for (const QString &line : lyrics.lines)
        c.Out(line);
    c.Out(QStringLiteral("--"));
    c.Out(lyrics.copyright.L1);
    c.Out(lyrics.copyright.L2);
    c.Out(lyrics.copyright.L3);
    return 0;
}

int Admin(CliContext &c)
{
    bool ok = false;
    const int number = c.args.value(0).toInt(&ok);
    if (!ok) {
        c.Err(QStringLiteral("usage: admin N"));
        return 64;
    }
    const AdministratorText text = Administrators::AdministratorLines(c.session.database, number);
    c.Out(text.name);
    c.Out(text.address);
    return 0;
}

int FindAdmin(CliContext &c)
{
    if (c.args.isEmpty()) {
        c.Err(QStringLiteral("usage: find-admin CODE"));
        return 64;
    }
    // The number FindAdministrator returns is printed as NumberText::Plain writes it.
    c.Out(NumberText::Plain(Administrators::FindAdministrator(c.session.database, c.args[0])));
    return 0;
}

int RebuildIndexes(CliContext &c)
{
    const FileResult result = IndexRebuild::RebuildAllIndexes(c.session.database);
    if (result.Ok())
        return 0;
    c.Err(result.Message());
    return 1;
}

int Pack(CliContext &c)
{
    // On failure the packing result's own message is printed, with 1.
    const PackingResult result = LyricsPacking::Textes_En_1_Fichier(c.session.database);
    if (result.ok)
        return 0;
    c.Err(result.message);
    return 1;
}

const CliCommand kLyrics("lyrics", "lyrics N", Lyrics);
const CliCommand kAdmin("admin", "admin N", Admin);
const CliCommand kFindAdmin("find-admin", "find-admin CODE", FindAdmin);
const CliCommand kRebuildIndexes("rebuild-indexes", "rebuild-indexes", RebuildIndexes);
const CliCommand kPack("pack", "pack", Pack);

} // namespace
