// The title and author searches at 32,767 songs, rows sorted as the windows show them.

#include "BenchCase.h"
#include "search/SongSearch.h"
#include "session/Session.h"
#include "util/Progress.h"
#include "util/RowOrder.h"

namespace {

int Sorted(Session &s, const std::vector<SearchRow> &rows)
{
    QList<QStringList> cells;
    for (const SearchRow &row : rows)
        cells.append(row.cells);
    RowOrder::Sort(cells, 1);
    return s.database.Counts().SongCount;
}

int Titles(Session &s, const QString &extract)
{
    return Sorted(s, SongSearch::ByTitle(s.songFields, s.database, extract, Progress::None()));
}

int Authors(Session &s, const QString &extract)
{
    return Sorted(s, SongSearch::ByAuthor(s.songFields, s.database, extract, Progress::None()));
}

void ForgetFields(Session &s)
{
    s.songFields.Forget();
}

const BenchCase kFirstTitles(QStringLiteral("title search after opening (reads KVL-CHT)"), 410,
    ForgetFields, [](Session &s) { return Titles(s, QStringLiteral("MESSIE")); });
const BenchCase kRareTitle(
    QStringLiteral("title search, rare word (MESSIE)"), 411, {},
    [](Session &s) { return Titles(s, QStringLiteral("MESSIE")); }, 9);
const BenchCase kAbsentTitle(
    QStringLiteral("title search, absent word"), 412, {},
    [](Session &s) { return Titles(s, QStringLiteral("INTROUVABLE")); }, 9);
const BenchCase kCommonTitle(
    QStringLiteral("title search, common word (250 rows)"), 413, {},
    [](Session &s) { return Titles(s, QStringLiteral("GLOIRE")); }, 9);
const BenchCase kWildTitle(
    QStringLiteral("title search, no plain letter, no match ([ÝÞ])"), 414, {},
    [](Session &s) { return Titles(s, QStringLiteral("[ÝÞ]")); }, 9);
const BenchCase kRareAuthor(
    QStringLiteral("author search, rare name (LUTHER)"), 415, {},
    [](Session &s) { return Authors(s, QStringLiteral("LUTHER")); }, 9);

} // namespace
