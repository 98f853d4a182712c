// Commands on themes and their songs, as the theme windows work on them.

#include "CliCommand.h"
#include "collections/ThemeMarks.h"
#include "collections/ThemePrintout.h"
#include "collections/ThemeSearch.h"
#include "collections/ThemeSongs.h"
#include "collections/Themes.h"
#include "lists/PersonalListFile.h"
#include "print/ParagraphDocument.h"
#include "print/PrintDocument.h"
#include "session/Session.h"
#include "songs/SongLookup.h"
#include "songs/SongTexts.h"
#include "util/NumberText.h"

namespace {

// The theme named by argument index, or 0 with "Thème T inexistant.".
int ThemeArgument(const CliContext &c, int index)
{
    const QString given = c.args.value(index);
    bool ok = false;
    // Only a whole number naming an existing theme passes; anything else prints the missing-theme
    // message with the text as typed and gives 0, which callers take as failure.
    const int theme = given.toInt(&ok);
    if (ok && Themes::Exists(c.session.database, theme))
        return theme;
    c.Err(Themes::MissingThemeMessage(given));
    return 0;
}

// The song named by argument index as lookup reads it, or 0 with its message.
int SongArgument(const CliContext &c, int index)
{
    const SongEntryResult entry
        = SongLookup::ReadSongEntry(c.session.database, c.args.value(index), CountStyle::Plain);
    // Any non-empty message is printed, even beside a found song; callers stop only on song 0.
    if (!entry.message.isEmpty())
        c.Err(entry.message);
    return entry.song;
}

int Usage(const CliContext &c, const char *usage, qsizetype arguments)
{
    // Gives 0 when the count matches exactly, so callers return any non-zero result at once; a
    // wrong count prints the usage line and gives 64.
    if (c.args.size() == arguments)
        return 0;
    c.Err(QStringLiteral("usage: ") + QString::fromUtf8(usage));
    return 64;
}

// Turns a Themes::Result into the exit code, printing its message only on failure.
int Reported(const CliContext &c, const Themes::Result &result)
{
    if (result.Ok())
        return 0;
    c.Err(result.message);
    return 1;
}

// themes
int ListThemes(CliContext &c)
{
    for (const ThemeRow &row : Themes::All(c.session.database))
        c.Out(QString::number(row.theme) + u'\t' + row.name);
    return 0;
}

// theme-add NAME
int AddTheme(CliContext &c)
{
    if (const int usage = Usage(c, "theme-add NAME", 1))
        return usage;
    const Themes::Result result = Themes::Add(c.session.database, c.args[0]);
    // The new theme's number is printed before Reported gives 0, so a script can read it from
    // standard output.
    if (result.Ok())
        c.Out(QString::number(result.theme));
    return Reported(c, result);
}

// theme-rename T NAME
int RenameTheme(CliContext &c)
{
    if (const int usage = Usage(c, "theme-rename T NAME", 2))
        return usage;
    const int theme = ThemeArgument(c, 0);
    if (theme == 0)
        return 1;
    return Reported(c, Themes::Rename(c.session.database, theme, c.args[1]));
}

// theme-songs T: the rows of the theme's printout window, by title.
int ThemeSongList(CliContext &c)
{
    if (const int usage = Usage(c, "theme-songs T", 1))
        return usage;
    const int theme = ThemeArgument(c, 0);
    if (theme == 0)
        return 1;
    // ByTitle puts the theme's rows in title order before each row's key row text is printed.
    for (const ThemeSongRow &row : ThemeSongs::ByTitle(ThemeSongs::Rows(c.session.database, theme)))
        c.Out(row.KeyRowText());
    return 0;
}

// song-themes SONG
int SongThemes(CliContext &c)
{
    if (const int usage = Usage(c, "song-themes SONG", 1))
        return usage;
    const int song = SongArgument(c, 0);
    if (song == 0)
        return 1;
    // Each line starts with the theme number, then the row's own text.
    for (const SongThemeRow &row : ThemeSongs::ThemesOf(c.session.database, song))
        c.Out(QString::number(row.theme) + u'\t' + row.RowText());
    return 0;
}

// theme-mark SONG T on|off
int MarkSong(CliContext &c)
{
    const QString state = c.args.value(2);
    // The state is read before the count check; value() gives an empty string when it is absent,
    // which also fails the on/off test.
    if (c.args.size() != 3 || (state != QStringLiteral("on") && state != QStringLiteral("off"))) {
        c.Err(QStringLiteral("usage: theme-mark SONG T on|off"));
        return 64;
    }
    // The song is checked before the theme, so only the first bad argument is reported.
    const int song = SongArgument(c, 0);
    if (song == 0)
        return 1;
    const int theme = ThemeArgument(c, 1);
    if (theme == 0)
        return 1;
    // A ThemeMarks works on one theme; when Set returns false, Failure gives the message to print.
    ThemeMarks marks(c.session.database, theme);
    if (marks.Set(song, state == QStringLiteral("on")))
        return 0;
    c.Err(marks.Failure());
    return 1;
}

// theme-clear T: "&Tout enlever" without its question.
int ClearTheme(CliContext &c)
{
    if (const int usage = Usage(c, "theme-clear T", 1))
        return usage;
    const int theme = ThemeArgument(c, 0);
    if (theme == 0)
        return 1;
    ThemeMarks marks(c.session.database, theme);
    // Same pattern as theme-mark: Clear's false result sends Failure's message to the error
    // stream.
    if (marks.Clear())
        return 0;
    c.Err(marks.Failure());
    return 1;
}

// theme-search T EXTRACT: every song the search would propose.
int SearchTheme(CliContext &c)
{
    if (const int usage = Usage(c, "theme-search T EXTRACT", 2))
        return usage;
    const int theme = ThemeArgument(c, 0);
    if (theme == 0)
        return 1;
    Database &db = c.session.database;
    // The callback prints the title row of each song the search proposes and returns true for
    // every one; its text argument is not used here.
    ThemeSearch::Run(db, theme, c.args[1], Progress::None(), [&](int song, const QString &) {
        c.Out(SongTexts::TitleRowText(db, song));
        return true;
    });
    return 0;
}

// The rows of theme-songs T whose song is among the numbers from argument index on.
std::vector<ThemeSongRow> ChosenRows(CliContext &c, int theme, int index)
{
    QList<int> songs;
    for (qsizetype i = index; i < c.args.size(); ++i)
        songs.append(c.args[i].toInt());
    return ThemeSongs::Chosen(
        ThemeSongs::ByTitle(ThemeSongs::Rows(c.session.database, theme)), songs);
}

// theme-to-list T N…: the chosen rows appended to the personal list.
int ThemeToList(CliContext &c)
{
    if (c.args.isEmpty()) {
        c.Err(QStringLiteral("usage: theme-to-list T N…"));
        return 64;
    }
    const int theme = ThemeArgument(c, 0);
    if (theme == 0)
        return 1;
    PersonalListRows rows;
    for (const ThemeSongRow &row : ChosenRows(c, theme, 1))
        rows.append({ row.key, row.titleLine, NumberText::Hashes(row.song) });
    // With no chosen row nothing is appended and the exit code is still 0.
    if (rows.isEmpty())
        return 0;
    const FileResult appended
        = PersonalListFile::Append(PersonalListFile::PathIn(c.session.folders), rows);
    if (appended.Ok())
        return 0;
    c.Err(appended.Message());
    return 1;
}

// theme-print T [--pdf FILE.pdf] N…: the caption, then each printed line as
// points<TAB>style<TAB>text.
int ThemePrint(CliContext &c)
{
    QStringList args = c.args;
    QString pdf;
    const qsizetype option = args.indexOf(QStringLiteral("--pdf"));
    // --pdf may stand anywhere; it and the word after it are removed, leaving T and the song
    // numbers in their order.
    if (option >= 0 && option + 1 < args.size()) {
        pdf = args[option + 1];
        args.remove(option, 2);
    }
    if (args.isEmpty()) {
        c.Err(QStringLiteral("usage: theme-print T [--pdf FILE.pdf] N…"));
        return 64;
    }
    // c.args is replaced so that ThemeArgument and ChosenRows index the arguments without the
    // --pdf pair.
    c.args = args;
    const int theme = ThemeArgument(c, 0);
    if (theme == 0)
        return 1;
    const std::vector<ThemeSongRow> rows = ChosenRows(c, theme, 1);
    // Unlike theme-to-list, choosing no row is an error here, with the printout's own message.
    if (rows.empty()) {
        c.Err(ThemePrintout::NothingChosenMessage());
        return 1;
    }
    Database &db = c.session.database;
    const QString name = Themes::Name(db, theme);
    const QString caption = ThemePrintout::Caption(name);
    const TextParagraphs paragraphs = ThemePrintout::Paragraphs(db, name, rows);
    c.Out(caption);
    for (const TextParagraph &paragraph : paragraphs) {
        const QString style = paragraph.bold ? QStringLiteral("B")
            : paragraph.italic               ? QStringLiteral("I")
                                             : QStringLiteral("-");
        for (const QString &line : paragraph.Lines())
            c.Out(NumberText::Plain(qint64(paragraph.points)) + u'\t' + style + u'\t' + line);
    }
    // Without --pdf the listing is the whole result; with it the same paragraphs are laid out in
    // the settings' print font and written under the caption.
    if (pdf.isEmpty())
        return 0;
    PrintDocument document;
    ParagraphDocument::Build(document, paragraphs, c.session.settings.PrintFontName);
    if (document.WritePdf(pdf, caption))
        return 0;
    // The message for a PDF that cannot be written comes from ThemeMarks::WriteFailure.
    c.Err(ThemeMarks::WriteFailure(pdf));
    return 1;
}

// Each usage string here is the line --help prints for its command.
const CliCommand kThemes("themes", "themes", ListThemes);
const CliCommand kThemeAdd("theme-add", "theme-add NAME", AddTheme);
const CliCommand kThemeRename("theme-rename", "theme-rename T NAME", RenameTheme);
const CliCommand kThemeSongs("theme-songs", "theme-songs T", ThemeSongList);
const CliCommand kSongThemes("song-themes", "song-themes SONG", SongThemes);
const CliCommand kThemeMark("theme-mark", "theme-mark SONG T on|off", MarkSong);
const CliCommand kThemeClear("theme-clear", "theme-clear T", ClearTheme);
const CliCommand kThemeSearch("theme-search", "theme-search T EXTRACT", SearchTheme);
const CliCommand kThemeToList("theme-to-list", "theme-to-list T N…", ThemeToList);
const CliCommand kThemePrint("theme-print", "theme-print T [--pdf FILE.pdf] N…", ThemePrint);

} // namespace
