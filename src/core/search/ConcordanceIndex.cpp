#include "search/ConcordanceIndex.h"

#include "lyrics/TextStore.h"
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

constexpr quint64 kHashStart = 14695981039346656037ull;
constexpr quint64 kHashFactor = 1099511628211ull;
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
    Read();
    BuildPostings();
}

QByteArrayView ConcordanceIndex::Line(quint32 line) const
{
    return QByteArrayView(m_bytes).sliced(m_lineBegin[line], m_lineLength[line]);
}

void ConcordanceIndex::Read()
{
    m_table.assign(1 << 14, 0);
    const char *base = m_bytes.constData();
    bool inSection = false;
    TextStore::ForEachLine(m_bytes, [&](QByteArrayView line) {
        if (TextStore::IsHeader(line)) {
            ++m_headers;
            const int song = HeaderSong(line);
            if (inSection)
                m_sections.back().endLine = LineCount();
            inSection = song > 0;
            if (inSection)
                m_sections.push_back({ song, m_headers, LineCount(), LineCount() });
            return;
        }
        if (!inSection)
            return;
        const quint32 number = LineCount();
        m_lineBegin.push_back(line.data() - base);
        m_lineLength.push_back(quint32(line.size()));
        m_lineSection.push_back(quint32(m_sections.size() - 1));
        IndexWords(line, number);
    });
    if (inSection)
        m_sections.back().endLine = LineCount();
}

void ConcordanceIndex::IndexWords(QByteArrayView line, quint32 lineNumber)
{
    const FoldTable &fold = Folding();
    thread_local std::string word;
    word.clear();
    quint64 hash = kHashStart;
    const auto endWord = [&] {
        if (word.empty())
            return;
        const quint32 id = WordId(QByteArrayView(word.data(), qsizetype(word.size())), hash);
        if (m_lastLine[id] != lineNumber + 1) {
            m_lastLine[id] = lineNumber + 1;
            m_pairWord.push_back(id);
            m_pairLine.push_back(lineNumber);
        }
        word.clear();
        hash = kHashStart;
    };
    for (const char c : line) {
        const uchar b = uchar(c);
        for (int i = 0; i < fold.length[b]; ++i) {
            const char f = fold.bytes[b][i];
            if (f == ' ') {
                endWord();
            } else {
                word.push_back(f);
                hash = (hash ^ uchar(f)) * kHashFactor;
            }
        }
    }
    endWord();
}

quint32 ConcordanceIndex::WordId(QByteArrayView word, quint64 hash)
{
    const size_t mask = m_table.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const quint32 entry = m_table[slot];
        if (entry == 0) {
            const quint32 id = quint32(m_wordBegin.size());
            m_wordBegin.push_back(quint32(m_words.size()));
            m_words.append(word);
            m_words.append('\n');
            m_wordHash.push_back(hash);
            m_lastLine.push_back(0);
            m_table[slot] = id + 1;
            if (m_wordBegin.size() * 2 > m_table.size())
                GrowTable();
            return id;
        }
        const quint32 id = entry - 1;
        if (m_wordHash[id] != hash)
            continue;
        const quint32 begin = m_wordBegin[id];
        const qsizetype length
            = (id + 1 < m_wordBegin.size() ? qsizetype(m_wordBegin[id + 1]) : m_words.size())
            - begin - 1;
        if (length == word.size()
            && std::memcmp(m_words.constData() + begin, word.data(), length) == 0)
            return id;
    }
}

void ConcordanceIndex::GrowTable()
{
    m_table.assign(m_table.size() * 2, 0);
    const size_t mask = m_table.size() - 1;
    for (quint32 id = 0; id < m_wordHash.size(); ++id) {
        size_t slot = m_wordHash[id] & mask;
        while (m_table[slot] != 0)
            slot = (slot + 1) & mask;
        m_table[slot] = id + 1;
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
    m_postings.resize(m_pairWord.size());
    for (size_t i = 0; i < m_pairWord.size(); ++i)
        m_postings[next[m_pairWord[i]]++] = m_pairLine[i];
    m_wordBegin.push_back(quint32(m_words.size()));
    std::vector<quint32>().swap(m_pairWord);
    std::vector<quint32>().swap(m_pairLine);
    std::vector<quint32>().swap(m_lastLine);
    std::vector<quint32>().swap(m_table);
    std::vector<quint64>().swap(m_wordHash);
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
