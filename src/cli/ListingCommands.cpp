// The copyright search and the listings by title and by key: the rows their windows show.

#include "CliCommand.h"
#include "records/Administrators.h"
#include "search/CopyrightSearch.h"
#include "search/SongListing.h"
#include "session/Session.h"
#include "util/AnsiCase.h"
#include "util/RowOrder.h"

namespace {

constexpr int kCopyrightBox = 60;
constexpr int kTitlePrefixBox = 30;
constexpr int kKeyPrefixBox = 10;
constexpr char kListTitlesUsage[] = "list-titles PREFIX [--page K]";
constexpr char kListKeysUsage[] = "list-keys PREFIX [--page K]";

// Rows as the window's grid shows them: kept sorted on one column.
void PrintSorted(const CliContext &c, const QStringList &rows, int column)
{
    QList<QStringList> cells;
    for (const QString &row : rows)
        cells.append(row.split(u'\t'));
    RowOrder::Sort(cells, column);
    for (const QStringList &row : cells)
        c.Out(row.join(u'\t'));
}

// What the user would have typed into the box: the words joined by one blank, in upper case,
// no longer than the box takes.
QString Typed(const QStringList &words, int boxLength)
{
    return AnsiCase::upper(words.join(u' ')).left(boxLength);
}

int SearchCopyright(CliContext &c)
{
    const std::vector<AdministratorRow> rows = CopyrightSearch::FindAdministrators(
        c.session.database, Typed(c.args, kCopyrightBox), Progress::None());
    QStringList texts;
    for (const AdministratorRow &row : rows)
        texts.append(row.RowText());
    PrintSorted(c, texts, 1);
    return 0;
}

int CopyrightSongs(CliContext &c)
{
    QStringList args = c.args;
    const bool translation = args.removeAll(QStringLiteral("--translation")) > 0;
    if (args.size() != 1) {
        c.Err(QStringLiteral("usage: copyright-songs [--translation] CODE"));
        return 64;
    }
    Database &db = c.session.database;
    // A code is chosen from the administrator grid's rows: a longer one names no administrator.
    const int administrator = args[0].size() <= Administrators::kCodeLength
        ? Administrators::FindAdministrator(db, args[0])
        : 0;
    const QStringList rows = CopyrightSearch::SongsUnder(db, administrator,
        translation ? CopyrightSearch::Holder::Translation : CopyrightSearch::Holder::Author,
        Progress::None());
    PrintSorted(c, rows, 0);
    return 0;
}

int Listing(CliContext &c, SongListing::Order order, int boxLength, const char *usage)
{
    QStringList words = c.args;
    int page = 1;
    const qsizetype flag = words.indexOf(QStringLiteral("--page"));
    if (flag >= 0) {
        bool ok = false;
        page = flag + 1 < words.size() ? words[flag + 1].toInt(&ok) : 0;
        if (!ok || page < 1) {
            c.Err(QString::fromUtf8(usage));
            return 64;
        }
        words.remove(flag, 2);
    }
    const SongListing::Page rows = SongListing::PageOf(
        c.session.database, order, Typed(words, boxLength), page, Progress::None());
    for (const QString &row : rows.rows)
        c.Out(row);
    return 0;
}

int ListTitles(CliContext &c)
{
    return Listing(c, SongListing::Order::Titles, kTitlePrefixBox, kListTitlesUsage);
}

int ListKeys(CliContext &c)
{
    return Listing(c, SongListing::Order::Keys, kKeyPrefixBox, kListKeysUsage);
}

const CliCommand kSearchCopyright("search-copyright", "search-copyright EXTRACT", SearchCopyright);
const CliCommand kCopyrightSongs(
    "copyright-songs", "copyright-songs [--translation] CODE", CopyrightSongs);
const CliCommand kListTitles("list-titles", kListTitlesUsage, ListTitles);
const CliCommand kListKeys("list-keys", kListKeysUsage, ListKeys);

} // namespace
