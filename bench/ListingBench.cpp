// The copyright search and the listings by title and by key at 32,767 songs.

#include "BenchCase.h"
#include "records/Administrators.h"
#include "search/CopyrightSearch.h"
#include "search/SongListing.h"
#include "session/Session.h"
#include "util/Progress.h"

namespace {

// A listing page as the window lists it: the start from the typed prefix, then the page.
int ListFrom(Session &s, SongListing::Order order, const QString &prefix)
{
    Database &db = s.database;
    const int start = SongListing::StartOf(db, order, prefix, Progress::None());
    return int(SongListing::List(db, order, start, Progress::None()).rows.size());
}

int SongsOf(Session &s, const QString &code, CopyrightSearch::Holder holder)
{
    const int administrator = Administrators::FindAdministrator(s.database, code);
    return int(
        CopyrightSearch::SongsUnder(s.database, administrator, holder, Progress::None()).size());
}

const BenchCase kTitlesNearTheEnd(QStringLiteral("listing page by title from prefix \"Y\""), 640,
    {}, [](Session &s) { return ListFrom(s, SongListing::Order::Titles, QStringLiteral("Y")); });
const BenchCase kKeysNearTheEnd(QStringLiteral("listing page by key from prefix \"SOL\""), 641, {},
    [](Session &s) { return ListFrom(s, SongListing::Order::Keys, QStringLiteral("SOL")); });
const BenchCase kAdministrators(
    QStringLiteral("copyright search, every administrator"), 642, {}, [](Session &s) {
        return int(
            CopyrightSearch::FindAdministrators(s.database, QString(), Progress::None()).size());
    });
const BenchCase kAuthorSongs(
    QStringLiteral("copyright song listing, author (400 rows)"), 643, {}, [](Session &s) {
        return SongsOf(s, QStringLiteral("EDCANT"), CopyrightSearch::Holder::Author);
    });
// A holder of few songs: the whole song file is read.
const BenchCase kFewSongs(
    QStringLiteral("copyright song listing, translation of EDCANT"), 644, {}, [](Session &s) {
        return SongsOf(s, QStringLiteral("EDCANT"), CopyrightSearch::Holder::Translation);
    });

} // namespace
