/*
 * Searches songs by the words of their titles or authors over the field texts cached for a group.
 * Scan finds the candidate songs and tests each non-blank field with the folded pattern. It reads
 * the record of each matching song and hands it to a row maker. ByTitle and ByAuthor only choose
 * the field group and build the row from the matched field indexes. Those indexes are positions in
 * the group's field order, so each row maker's list of texts must follow that order.
 */
#include "search/SongSearch.h"

#include "records/Database.h"
#include "search/ExtractPattern.h"
#include "search/ProgressSteps.h"
#include "search/SongFieldCache.h"
#include "util/NumberText.h"

#include <algorithm>
#include <functional>

namespace {

using Fields = SongFieldCache::Fields;
// The row of a song from the record and the fields (0-based, in search order) that matched.
using RowMaker
    = std::function<SearchRow(int song, const ChantRecord &record, const QList<int> &matched)>;

QList<int> MatchingFields(const Fields &fields, const ExtractPattern &pattern, int song)
{
    // Blank fields are skipped before the pattern is tried, and the indexes are appended in rising
    // order, which Parts keeps in the joined text.
    QList<int> matched;
    for (int k = 0; k < fields.PerSong(); ++k) {
        if (!fields.IsBlank(song, k) && pattern.MatchesFolded(fields.Field(song, k)))
            matched.append(k);
    }
    return matched;
}

// The songs whose fields match, in record order. Only the songs whose fields hold the
// extract's longest plain run are tried: every match holds it, and a search for it in one text
// is far quicker than the pattern tried on every field.
std::vector<SearchRow> Scan(Database &db, const Fields &fields, QStringView extract,
    Progress &progress, const RowMaker &make)
{
    std::vector<SearchRow> rows;
    const ExtractPattern pattern(extract);
    ProgressSteps reach(progress, fields.SongCount());
    // False once the grid is full.
    const auto visit = [&](int song) {
        reach.At(song);
        const QList<int> matched = MatchingFields(fields, pattern, song);
        if (matched.isEmpty())
            return true;
        // A song whose record cannot be read gives no row, but it still counts as visited.
        if (const std::optional<ChantRecord> record = db.ReadSong(song))
            rows.push_back(make(song, *record, matched));
        // Returning false at 250 rows ends the scan at once, so the final progress step below is
        // never reached.
        return int(rows.size()) < SongSearch::kMaxRows;
    };
    const std::u16string run = pattern.RequiredRun();
    const std::u16string_view text = fields.Text();
    if (run.empty()) {
        for (int song = 1; song <= fields.SongCount(); ++song) {
            if (!visit(song))
                return rows;
        }
    } else {
        const std::boyer_moore_horspool_searcher searcher(run.begin(), run.end());
        auto from = text.begin();
        while (true) {
            const auto hit = std::search(from, text.end(), searcher);
            if (hit == text.end())
                break;
            const int song = fields.SongAt(size_t(hit - text.begin()));
            if (!visit(song))
                return rows;
            // The search resumes at the start of the next song's text, so a song whose fields hold
            // the run several times is visited only once.
            from = text.begin() + qsizetype(fields.SongStart(song + 1));
        }
    }
    reach.At(fields.SongCount());
    return rows;
}

QStringList Parts(const QList<int> &matched, const QList<QString> &texts)
{
    QStringList parts;
    for (int k : matched)
        parts.append(texts[k]);
    return parts;
}

} // namespace

std::vector<SearchRow> SongSearch::ByTitle(
    SongFieldCache &cache, Database &db, QStringView extract, Progress &progress)
{
    const Fields &fields = cache.Of(db, SongFieldCache::Group::Titles);
    return Scan(db, fields, extract, progress,
        [](int song, const ChantRecord &record, const QList<int> &matched) {
            // These are listed in the Titles group's field order because matched holds indexes
            // into that order, and the joined text keeps it.
            const QList<QString> titles
                = { record.Titre2Trdn, record.Titre1Trdn, record.Titre2, record.Titre1 };
            return SearchRow { song,
                { NumberText::Hashes(song), Parts(matched, titles).join(QStringLiteral(" / ")),
                    record.Auteur1 } };
        });
}

std::vector<SearchRow> SongSearch::ByAuthor(
    SongFieldCache &cache, Database &db, QStringView extract, Progress &progress)
{
    const Fields &fields = cache.Of(db, SongFieldCache::Group::Authors);
    return Scan(db, fields, extract, progress,
        [](int song, const ChantRecord &record, const QList<int> &matched) {
            const QList<QString> authors = { record.Auteur1, record.Auteur2 };
            return SearchRow { song,
                { NumberText::Hashes(song), record.DisplayTitle(),
                    Parts(matched, authors).join(QStringLiteral(" / ")) } };
        });
}
