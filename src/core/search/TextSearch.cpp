/*
 * Runs the search by words of the lyrics over a concordance kept in memory between searches. On
 * each search, Current compares the file's size and modification time with the stamp of the last
 * successful open and reopens the file only when they differ. A missing, empty or oversized file
 * drops what was held. Search then tries either the candidate lines the index proposes or every
 * line section by section, and gives at most one row per section.
 */
#include "search/TextSearch.h"

#include "records/ChantRecord.h"
#include "records/Database.h"
#include "search/ConcordanceFile.h"
#include "search/ConcordanceIndex.h"
#include "search/ExtractPattern.h"
#include "util/Cp1252.h"
#include "util/NumberText.h"
#include "util/Progress.h"
#include "util/RowOrder.h"

#include <algorithm>
#include <bit>
#include <system_error>

namespace {

// Returns the modification time and writes the length through size. It returns nullopt when either
// one cannot be read.
std::optional<std::filesystem::file_time_type> Modified(const QString &path, std::uintmax_t &size)
{
    std::error_code error;
    const std::filesystem::path file(path.toStdU16String());
    size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    const auto time = std::filesystem::last_write_time(file, error);
    if (error)
        return std::nullopt;
    return time;
}

} // namespace

QString TextSearchRow::GridText() const
{
    return NumberText::Plain(song) + u'\t' + title + u'\t' + author + u'\t' + line;
}

void TextSearch::SortByTitle(std::vector<TextSearchRow> &rows)
{
    // Each key once, not once per comparison.
    std::vector<std::pair<QString, size_t>> keyed;
    keyed.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        keyed.emplace_back(RowOrder::Key(rows[i].title), i);
    // Equal keys fall back to the raw titles, and the stable sort keeps file order among titles
    // that are equal in both.
    std::stable_sort(keyed.begin(), keyed.end(), [&rows](const auto &a, const auto &b) {
        const int byKey = a.first.compare(b.first);
        return byKey != 0 ? byKey < 0 : rows[a.second].title < rows[b.second].title;
    });
    std::vector<TextSearchRow> sorted;
    sorted.reserve(rows.size());
    for (const auto &entry : keyed)
        sorted.push_back(std::move(rows[entry.second]));
    rows = std::move(sorted);
}

TextSearch::TextSearch() = default;
TextSearch::~TextSearch() = default;

void TextSearch::Forget()
{
    m_index.reset();
    m_stamp = {};
}

const ConcordanceIndex *TextSearch::Current(Database &db)
{
    Stamp stamp;
    stamp.path = ConcordanceFile::Path(db.folders());
    const auto modified = Modified(stamp.path, stamp.size);
    if (!modified || stamp.size == 0 || stamp.size > quint64(ConcordanceIndex::kMaxFileSize)) {
        Forget();
        return nullptr;
    }
    stamp.modified = *modified;
    if (m_index && stamp == m_stamp)
        return m_index.get();
    Forget();
    m_index = ConcordanceIndex::Open(stamp.path);
    // The stamp is kept only after a successful open, so a file that failed to open is tried again
    // at the next search.
    if (m_index)
        m_stamp = stamp;
    return m_index.get();
}

std::vector<TextSearchRow> TextSearch::Search(
    Database &db, const QString &extract, Progress &progress)
{
    std::vector<TextSearchRow> rows;
    const ConcordanceIndex *index = Current(db);
    if (!index)
        return rows;
    const ExtractPattern pattern(extract);
    const int songCount = db.Counts().SongCount;
    const auto &sections = index->Sections();
    quint32 headersRead = index->HeaderCount();
    // This value matches no section index. It holds the last section given a row, which is what
    // keeps one row per section.
    quint32 listed = quint32(-1);

    // True when the 400th row was added.
    const auto tryLine = [&](quint32 line) {
        const quint32 s = index->SectionOf(line);
        const ConcordanceIndex::Section &section = sections[s];
        if (s == listed || section.song > songCount
            || !pattern.Matches(Cp1252::decode(index->Line(line))))
            return false;
        listed = s;
        // A song whose record cannot be read still gives a row, with an empty title and author.
        const ChantRecord song = db.ReadSong(section.song).value_or(ChantRecord {});
        rows.push_back({ qint16(section.song), song.DisplayTitle(), song.Auteur1,
            Cp1252::decode(index->Line(line)) });
        if (int(rows.size()) < kMaxRows)
            return false;
        // Progress then reports the share up to this section's header instead of all the headers.
        headersRead = section.header;
        return true;
    };

    if (const std::optional<ConcordanceIndex::LineSet> lines = index->Candidates(pattern)) {
        bool full = false;
        for (size_t w = 0; w < lines->size() && !full; ++w) {
            for (quint64 bits = (*lines)[w]; bits != 0 && !full; bits &= bits - 1)
                full = tryLine(quint32(w * 64 + std::countr_zero(bits)));
        }
    } else {
        for (quint32 s = 0; s < sections.size(); ++s) {
            if (sections[s].song > songCount)
                continue;
            bool full = false;
            for (quint32 line = sections[s].firstLine; line < sections[s].endLine; ++line) {
                full = tryLine(line);
                if (full || listed == s)
                    break;
            }
            if (full)
                break;
        }
    }
    if (songCount > 0)
        progress.Show(int(std::min<qint64>(100, qint64(headersRead) * 100 / songCount)));
    return rows;
}
