/*
 * Builds and keeps two folded texts from the song file, one of titles and one of authors. In each,
 * every field is followed by a line feed, and the offset where each field starts is kept
 * alongside. Of takes a fresh stamp of the song file and the database and rebuilds both groups
 * when it differs from the stored one. Forget drops the stamp, so the next Of rebuilds. Fields
 * looks up a field by song and index, and maps a position in the joined text back to its song.
 */
#include "search/SongFieldCache.h"

#include "records/RecordArray.h"
#include "search/ExtractPattern.h"
#include "util/Cp1252.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace {

using Layout = ChantRecord::Layout;

// The order of each array sets the index k used by Field and IsBlank.
constexpr std::array kTitleSpans
    = { Layout::Titre2Trdn, Layout::Titre1Trdn, Layout::Titre2, Layout::Titre1 };
constexpr std::array kAuthorSpans = { Layout::Auteur1, Layout::Auteur2 };

bool IsBlank(QByteArrayView field)
{
    // An empty field counts as blank too, since all_of is true on an empty range.
    return std::all_of(field.begin(), field.end(), [](char c) { return c == ' '; });
}

} // namespace

std::u16string_view SongFieldCache::Fields::Field(int song, int k) const
{
    // m_starts holds one entry more than there are fields, so i + 1 exists even for the last
    // field.
    const size_t i = Index(song, k);
    // The line feed after each field is not part of it.
    return std::u16string_view(m_text).substr(m_starts[i], m_starts[i + 1] - m_starts[i] - 1);
}

int SongFieldCache::Fields::SongAt(size_t pos) const
{
    // The field holding pos is the one just before the first start above it. A position on a line
    // feed belongs to the field it ends. With two fields per song, field 3 gives song 3 / 2 + 1 =
    // 2.
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), quint32(pos));
    const auto field = size_t(std::max<std::ptrdiff_t>(0, after - m_starts.begin() - 1));
    return int(field / size_t(m_perSong)) + 1;
}

SongFieldCache::Stamp SongFieldCache::StampOf(Database &db)
{
    Stamp stamp;
    stamp.path = db.PathOf(DataFile::Cht);
    stamp.songCount = db.Counts().SongCount;
    stamp.changes = db.Changes();
    const std::filesystem::path path = stamp.path.toStdU16String();
    std::error_code error;
    // A failed size or time lookup leaves 0 or a default time, so the stamp still compares equal
    // until something else changes.
    stamp.size = std::filesystem::file_size(path, error);
    if (error)
        stamp.size = 0;
    stamp.modified = std::filesystem::last_write_time(path, error);
    if (error)
        stamp.modified = {};
    return stamp;
}

const SongFieldCache::Fields &SongFieldCache::Of(Database &db, Group group)
{
    const Stamp now = StampOf(db);
    // Both groups are rebuilt together, whichever was asked for, because they share one stamp.
    if (!m_stamp || !(*m_stamp == now)) {
        Build(db);
        m_stamp = now;
    }
    return group == Group::Titles ? m_titles : m_authors;
}

void SongFieldCache::Forget()
{
    m_stamp.reset();
    m_titles = {};
    m_authors = {};
}

void SongFieldCache::Build(Database &db)
{
    const RecordArray<DataFile::Cht> songs(db);
    const int count = int(songs.Count());
    const auto fill = [&songs, count](Fields &fields, const auto &spans) {
        fields = {};
        fields.m_songCount = count;
        fields.m_perSong = int(spans.size());
        fields.m_starts.reserve(size_t(count) * spans.size() + 1);
        fields.m_blank.reserve(size_t(count) * spans.size());
        // The 24 units per field only sizes the reservation; the text grows as needed.
        fields.m_text.reserve(size_t(count) * spans.size() * 24);
        for (int song = 1; song <= count; ++song) {
            const QByteArrayView record = songs.Bytes(song);
            for (const ChantRecord::Span span : spans) {
                const QByteArrayView bytes = ChantRecord::FieldBytes(record, span);
                fields.m_starts.push_back(quint32(fields.m_text.size()));
                fields.m_blank.push_back(IsBlank(bytes));
                // The bytes are decoded as code page 1252, then upper-cased and folded the way
                // Matches treats its text, so MatchesFolded sees texts in the same form.
                fields.m_text += ExtractPattern::FoldedUpper(Cp1252::decode(bytes));
                fields.m_text.push_back(u'\n');
            }
        }
        // The closing offset lets Field read the last field and lets SongStart(SongCount() + 1)
        // return the end.
        fields.m_starts.push_back(quint32(fields.m_text.size()));
    };
    fill(m_titles, kTitleSpans);
    fill(m_authors, kAuthorSpans);
}
