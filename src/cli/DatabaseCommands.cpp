// Commands on the database as a whole and on song lookup.

#include "CliCommand.h"
#include "DemoDatabase.h"
#include "search/SearchMatch.h"
#include "session/Session.h"
#include "songs/SongLookup.h"
#include "songs/SongTexts.h"

namespace {

int Open(CliContext &c)
{
    const DatabaseCounts &n = c.session.database.Counts();
    c.Out(QStringLiteral("SongCount=%1").arg(n.SongCount));
    c.Out(QStringLiteral("AdministratorCount=%1").arg(n.AdministratorCount));
    c.Out(QStringLiteral("SongbookCount=%1").arg(n.SongbookCount));
    c.Out(QStringLiteral("ThemeCount=%1").arg(n.ThemeCount));
    c.Out(QStringLiteral("SavedListCount=%1").arg(n.SavedListCount));
    c.Out(QStringLiteral("LinkCount=%1").arg(n.LinkCount));
    c.Out(QStringLiteral("Caption=") + c.session.Caption());
    return 0;
}

int Lookup(CliContext &c)
{
    if (c.args.isEmpty()) {
        c.Err(QStringLiteral("usage: lookup ENTRY"));
        // Across these commands, 64 means a usage error and 1 a failed operation.
        return 64;
    }
    const SongEntryResult result
        = SongLookup::ReadSongEntry(c.session.database, c.args[0], CountStyle::Plain);
    // A non-empty message is how ReadSongEntry reports an entry that names no song; the song
    // number is then not printed.
    if (!result.message.isEmpty()) {
        c.Err(result.message);
        return 1;
    }
    c.Out(QString::number(result.song));
    return 0;
}

int TitleRow(CliContext &c)
{
    // For a non-number argument, SongArgument prints its message and returns 0, and a line is
    // still printed for song 0.
    c.Out(SongTexts::TitleRowText(c.session.database, c.SongArgument(0)));
    return 0;
}

int References(CliContext &c)
{
    c.Out(SongTexts::SongbookReferencesText(c.session.database, c.SongArgument(0)));
    return 0;
}

int Match(CliContext &c)
{
    if (c.args.size() < 2) {
        c.Err(QStringLiteral("usage: match TEXT EXTRACT"));
        return 64;
    }
    c.Out(SearchMatch::MatchesExtract(c.args[0], c.args[1]) ? QStringLiteral("1")
                                                            : QStringLiteral("0"));
    return 0;
}

int SaveSettings(CliContext &c)
{
    if (c.session.SaveSettings())
        return 0;
    c.Err(Session::SettingsNotSavedMessage());
    return 1;
}

int MakeDemo(CliContext &c)
{
    // Defaults are no synthetic songs and refusing an existing database. "--songs" with no value
    // after it is ignored, and a non-number value gives 0.
    int synthetic = 0;
    auto existing = DemoDatabase::Existing::Refuse;
    for (int i = 0; i < c.args.size(); ++i) {
        if (c.args[i] == QStringLiteral("--songs") && i + 1 < c.args.size())
            synthetic = c.args[++i].toInt();
        else if (c.args[i] == QStringLiteral("--force"))
            existing = DemoDatabase::Existing::Replace;
    }
    QString error;
    Session &s = c.session;
    // Data files are closed before the demo is written over them. The cache is then cleared and
    // the folder reopened even when writing failed, so the session reads whatever is now on disk.
    s.database.CloseAllDataFiles();
    const bool written = DemoDatabase::WriteFromSource(s.folders, synthetic, existing, &error);
    s.folders.Cache().ForgetAll();
    s.OpenFolder();
    if (!written) {
        c.Err(error);
        return 1;
    }
    // The count comes from the database as it was reopened.
    c.Out(QStringLiteral("SongCount=%1").arg(s.database.Counts().SongCount));
    return 0;
}

const CliCommand kOpen("open", "open", Open);
const CliCommand kLookup("lookup", "lookup ENTRY", Lookup);
const CliCommand kTitleRow("titlerow", "titlerow N", TitleRow);
const CliCommand kReferences("references", "references N", References);
const CliCommand kMatch("match", "match TEXT EXTRACT", Match);
const CliCommand kSaveSettings("save-settings", "save-settings", SaveSettings);
const CliCommand kMakeDemo("make-demo", "make-demo [--songs N] [--force]", MakeDemo);

} // namespace
