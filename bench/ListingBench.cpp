// The copyright search and the listings by title and by key at 32,767 songs.

#include "BenchCase.h"
#include "records/Administrators.h"
#include "search/CopyrightSearch.h"
#include "search/SongListing.h"
#include "session/Session.h"
#include "util/Progress.h"

namespace {

// The first page as "&Lister" lists it: the start from the typed prefix, then 400 rows.
int ListFrom(Session &s, SongListing::Order order, const QString &prefix)
{
    return int(SongListing::PageOf(s.database, order, prefix, 1, Progress::None()).rows.size());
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
// A holder of no song: every song is read.
const BenchCase kNoSongs(
    QStringLiteral("copyright song listing, none held (every song read)"), 644, {}, [](Session &s) {
        return SongsOf(s, QStringLiteral("EDCANT"), CopyrightSearch::Holder::Translation);
    });

} // namespace
