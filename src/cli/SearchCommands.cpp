// The title and author searches and the found-songs list, one grid row per line, cells joined
// by tabs, in the order the windows show them (sorted on the title column).

#include "CliCommand.h"
#include "search/FoundSongRows.h"
#include "search/FoundSongs.h"
#include "search/SongSearch.h"
#include "session/Session.h"
#include "util/AnsiCase.h"
#include "util/NumberText.h"
#include "util/Progress.h"
#include "util/RowOrder.h"

namespace {

// What the user would have typed into the search box: the words joined by one blank, in upper
// case, cut to the box's length.
constexpr int kExtractLength = 38;

QString Extract(const QStringList &args)
{
    return AnsiCase::upper(args.join(u' ')).left(kExtractLength);
}

void PrintSorted(CliContext &c, const std::vector<SearchRow> &rows, int titleColumn)
{
    QList<QStringList> cells;
    for (const SearchRow &row : rows)
        cells.append(row.cells);
    RowOrder::Sort(cells, titleColumn);
    for (const QStringList &row : cells)
        c.Out(row.join(u'\t'));
}

int SearchTitle(CliContext &c)
{
    Session &s = c.session;
    PrintSorted(
        c, SongSearch::ByTitle(s.songFields, s.database, Extract(c.args), Progress::None()), 1);
    return 0;
}

int SearchAuthor(CliContext &c)
{
    Session &s = c.session;
    PrintSorted(
        c, SongSearch::ByAuthor(s.songFields, s.database, Extract(c.args), Progress::None()), 1);
    return 0;
}

int FoundList(CliContext &c)
{
    Session &s = c.session;
    const int count = s.database.Counts().SongCount;
    for (const QString &arg : c.args) {
        const int song = NumberText::ToInt16(NumberText::LeadingValue(arg)).value_or(0);
        if (song >= 1 && song <= count)
            s.foundSongs.AddFoundSong(song);
    }
    PrintSorted(c, FoundSongRows::ListRows(s.database, s.foundSongs), 1);
    return 0;
}

const CliCommand kSearchTitle("search-title",
    "search-title EXTRACT (songs one of whose titles holds the words: N, titles, author 1)",
    SearchTitle);
const CliCommand kSearchAuthor("search-author",
    "search-author EXTRACT (songs one of whose authors holds the words: N, title, authors)",
    SearchAuthor);
const CliCommand kFoundList("found-list",
    "found-list N... (the songs added to the found songs: N, titles, author 1, title 1)",
    FoundList);

} // namespace
