#include "search/ConcordanceIndex.h"

#include "search/ExtractPattern.h"
#include "util/Cp1252.h"
#include "util/NumberText.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

namespace {

constexpr int kMaxSong = 32767;

// What each byte of a line becomes once folded as the search folds it (upper case, accents,
// commas, hyphens): nothing, one or two bytes, a blank separating words. Made from the search's
// own folding, so the two can never disagree.
struct FoldTable
{
    std::array<std::array<char, 2>, 256> bytes {};
    std::array<quint8, 256> length {};

    FoldTable()
    {
        for (int b = 0; b < 256; ++b) {
            const QString around = QStringLiteral("A") + Cp1252::toChar(uchar(b)) + u'A';
            const QString folded = ExtractPattern::Fold(around, true);
            const QString middle = folded.mid(1, folded.size() - 2);
            for (qsizetype i = 0; i < middle.size() && i < 2; ++i) {
                bytes[b][i] = char(Cp1252::toByte(middle[i]));
                ++length[b];
            }
        }
    }
};

const FoldTable &Folding()
{
    static const FoldTable table;
    return table;
}

// Eight bytes at a time: words are short, and this runs for every word of the file.
quint64 HashOf(const std::string &word)
{
    const size_t length = word.size();
    quint64 hash = 0x9E3779B97F4A7C15ull ^ length;
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        quint64 chunk;
        std::memcpy(&chunk, word.data() + i, 8);
        hash = (hash ^ chunk) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    }
    quint64 rest = 0;
    std::memcpy(&rest, word.data() + i, length - i);
    hash = (hash ^ rest) * 0x94D049BB133111EBull;
    return hash ^ (hash >> 29);
}

// The song a header names: its number as the search reads it, 0 when it names none.
int HeaderSong(QByteArrayView line)
{
    const std::optional<qint32> number
        = NumberText::ToInt32(NumberText::LeadingValue(Cp1252::decode(line.sliced(2))));
    return number && *number >= 1 && *number <= kMaxSong ? *number : 0;
}

} // namespace

ConcordanceIndex::ConcordanceIndex(QByteArray bytes)
    : m_bytes(std::move(bytes))
{
    if (m_bytes.size() > kMaxFileSize)
        m_bytes.clear();
    Read();
    BuildPostings();
}

QByteArrayView ConcordanceIndex::Line(quint32 line) const
{
    const char *begin = m_bytes.constData() + m_lineBegin[line];
    const char *end = m_bytes.constData() + m_bytes.size();
    const char *last = begin;
    while (last < end && *last != '\r' && *last != '\n')
        ++last;
    return QByteArrayView(begin, last - begin);
}

void ConcordanceIndex::Read()
{
    // Hymn lines run to some 30 bytes and 6 words: enough room for a whole file at once.
    const size_t size = size_t(m_bytes.size());
    m_lineBegin.reserve(size / 24 + 16);
    m_lineSection.reserve(size / 24 + 16);
    m_linePairs.reserve(size / 24 + 16);
    m_pairWord.reserve(size / 5 + 16);
    m_table.assign(1 << 15, Slot {});
    m_word.reserve(64);
    const uchar *base = reinterpret_cast<const uchar *>(m_bytes.constData());
    const uchar *end = base + size;
    bool inSection = false;
    for (const uchar *p = base; p < end;) {
        const bool header = end - p >= 2 && p[0] == '$' && p[1] == '$';
        if (header || !inSection) {
            const uchar *last = p;
            while (last < end && *last != '\r' && *last != '\n')
                ++last;
            if (header)
                ReadHeader(QByteArrayView(p, last - p), inSection);
            p = last;
        } else {
            m_lineBegin.push_back(quint32(p - base));
            m_lineSection.push_back(quint32(m_sections.size() - 1));
            m_linePairs.push_back(quint32(m_pairWord.size()));
            p = ReadLine(p, end);
        }
        // One line end: CR LF, LF or CR.
        if (p < end && *p == '\r') {
            ++p;
            if (p < end && *p == '\n')
                ++p;
        } else if (p < end && *p == '\n') {
            ++p;
        }
    }
    if (inSection)
        m_sections.back().endLine = LineCount();
    m_linePairs.push_back(quint32(m_pairWord.size()));
}

void ConcordanceIndex::ReadHeader(QByteArrayView line, bool &inSection)
{
    ++m_headers;
    const int song = HeaderSong(line);
    if (inSection)
        m_sections.back().endLine = LineCount();
    inSection = song > 0;
    if (inSection)
        m_sections.push_back({ song, m_headers, LineCount(), LineCount() });
}

const uchar *ConcordanceIndex::ReadLine(const uchar *p, const uchar *end)
{
    const FoldTable &fold = Folding();
    const quint32 line = LineCount() - 1;
    for (; p < end && *p != '\r' && *p != '\n'; ++p) {
        const uchar b = *p;
        for (int i = 0; i < fold.length[b]; ++i) {
            const char f = fold.bytes[b][i];
            if (f == ' ')
                EndWord(line);
            else
                m_word.push_back(f);
        }
    }
    EndWord(line);
    return p;
}

void ConcordanceIndex::EndWord(quint32 line)
{
    if (m_word.empty())
        return;
    const quint32 id = WordId(HashOf(m_word));
    if (m_lastLine[id] != line + 1) {
        m_lastLine[id] = line + 1;
        m_pairWord.push_back(id);
    }
    m_word.clear();
}

ConcordanceIndex::Slot ConcordanceIndex::SlotOf(const std::string &word, quint64 hash)
{
    Slot slot;
    std::memcpy(&slot.head, word.data(), std::min<size_t>(8, word.size()));
    slot.tag = quint32(hash >> 40) << 8 | quint32(std::min<size_t>(255, word.size()));
    return slot;
}

quint32 ConcordanceIndex::WordId(quint64 hash)
{
    const size_t mask = m_table.size() - 1;
    const Slot wanted = SlotOf(m_word, hash);
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot entry = m_table[slot];
        if (entry.id == 0) {
            const quint32 id = quint32(m_wordBegin.size());
            m_wordBegin.push_back(quint32(m_words.size()));
            m_words.append(m_word.data(), qsizetype(m_word.size()));
            m_words.append('\n');
            m_wordHash.push_back(hash);
            m_lastLine.push_back(0);
            m_table[slot] = wanted;
            m_table[slot].id = id + 1;
            if (m_wordBegin.size() * 2 > m_table.size())
                GrowTable();
            return id;
        }
        if (entry.tag != wanted.tag || entry.head != wanted.head)
            continue;
        const quint32 id = entry.id - 1;
        if (m_word.size() <= 8)
            return id;
        const quint32 begin = m_wordBegin[id];
        const size_t length
            = (id + 1 < m_wordBegin.size() ? m_wordBegin[id + 1] : quint32(m_words.size())) - begin
            - 1;
        if (length == m_word.size()
            && std::memcmp(m_words.constData() + begin, m_word.data(), length) == 0)
            return id;
    }
}

void ConcordanceIndex::GrowTable()
{
    std::vector<Slot> old(m_table.size() * 2);
    old.swap(m_table);
    const size_t mask = m_table.size() - 1;
    for (const Slot &entry : old) {
        if (entry.id == 0)
            continue;
        size_t slot = size_t(m_wordHash[entry.id - 1]) & mask;
        while (m_table[slot].id != 0)
            slot = (slot + 1) & mask;
        m_table[slot] = entry;
    }
}

void ConcordanceIndex::BuildPostings()
{
    // A counting sort by word keeps each word's lines in file order.
    const size_t words = m_wordBegin.size();
    m_postingBegin.assign(words + 1, 0);
    for (const quint32 w : m_pairWord)
        ++m_postingBegin[w + 1];
    for (size_t w = 0; w < words; ++w)
        m_postingBegin[w + 1] += m_postingBegin[w];
    std::vector<quint32> next(m_postingBegin.begin(), m_postingBegin.end() - 1);
    m_postings.reset(new quint32[m_pairWord.size() + 1]);
    for (quint32 line = 0; line < LineCount(); ++line) {
        for (quint32 i = m_linePairs[line]; i < m_linePairs[line + 1]; ++i)
            m_postings[next[m_pairWord[i]]++] = line;
    }
    m_wordBegin.push_back(quint32(m_words.size()));
    std::vector<quint32>().swap(m_pairWord);
    std::vector<quint32>().swap(m_linePairs);
    std::vector<quint32>().swap(m_lastLine);
    std::vector<Slot>().swap(m_table);
    std::vector<quint64>().swap(m_wordHash);
    std::string().swap(m_word);
}

std::optional<ConcordanceIndex::Run> ConcordanceIndex::WordsContaining(const QString &run) const
{
    QByteArray bytes;
    for (const QChar c : run) {
        const int b = Cp1252::toByte(c);
        if (b < 0 || b == '\r' || b == '\n')
            return std::nullopt;
        bytes.append(char(b));
    }
    Run found;
    const std::string_view all(m_words.constData(), size_t(m_words.size()));
    const std::string_view wanted(bytes.constData(), size_t(bytes.size()));
    for (size_t hit = all.find(wanted); hit != std::string_view::npos;) {
        const auto next = std::upper_bound(m_wordBegin.begin(), m_wordBegin.end(), quint32(hit));
        const quint32 word = quint32(next - m_wordBegin.begin() - 1);
        found.words.push_back(word);
        found.postings += m_postingBegin[word + 1] - m_postingBegin[word];
        hit = all.find(wanted, *next);
    }
    return found;
}

void ConcordanceIndex::AddLines(const Run &run, LineSet &lines) const
{
    for (const quint32 word : run.words) {
        for (quint32 i = m_postingBegin[word]; i < m_postingBegin[word + 1]; ++i)
            lines[m_postings[i] >> 6] |= quint64(1) << (m_postings[i] & 63);
    }
}

std::optional<ConcordanceIndex::LineSet> ConcordanceIndex::Candidates(
    const ExtractPattern &pattern) const
{
    const QStringList texts = pattern.LiteralRuns();
    const size_t words = (size_t(LineCount()) + 63) / 64;
    std::vector<Run> runs;
    for (const QString &text : texts) {
        std::optional<Run> run = WordsContaining(text);
        if (!run)
            return LineSet(words, 0);
        runs.push_back(std::move(*run));
    }
    if (runs.empty())
        return std::nullopt;
    std::sort(runs.begin(), runs.end(),
        [](const Run &a, const Run &b) { return a.postings < b.postings; });
    // Runs found in most lines (a single letter, say) leave out too few lines to pay.
    if (runs.front().postings > qint64(LineCount()) / 2)
        return std::nullopt;
    LineSet lines(words, 0);
    AddLines(runs.front(), lines);
    LineSet other;
    for (size_t r = 1; r < runs.size() && runs[r].postings <= qint64(LineCount()) / 2; ++r) {
        other.assign(words, 0);
        AddLines(runs[r], other);
        for (size_t i = 0; i < words; ++i)
            lines[i] &= other[i];
    }
    return lines;
}
