#include "search/ConcordanceIndex.h"

#include "search/ExtractPattern.h"
#include "util/Cp1252.h"
#include "util/NumberText.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

namespace {

constexpr int kMaxSong = 32767;
constexpr quint64 kOnes = 0x0101010101010101ull;

// How the search's folding (upper case, accents, commas, hyphens) splits a line into words:
// the bytes that fold to a blank end a word, every other byte folds to nothing, one or two
// letters of the word it is in. Made from the search's own folding, so the two can never
// disagree.
struct FoldTable
{
    enum Kind : quint8 { InWord, Blank, LineEnd };
    std::array<Kind, 256> kind {};
    std::array<std::array<char, 2>, 256> letters {};
    std::array<quint8, 256> length {};
    // The bytes that end a word, each in every byte of a word, for reading 8 bytes at a time;
    // none when there are more than four of them.
    std::array<quint64, 4> ends {};
    bool fourEnds = false;

    FoldTable()
    {
        std::vector<quint64> found;
        for (int b = 0; b < 256; ++b) {
            const QString around = QStringLiteral("A") + Cp1252::toChar(uchar(b)) + u'A';
            const QString folded = ExtractPattern::Fold(around, true);
            const QByteArray middle = Cp1252::encode(folded.mid(1, folded.size() - 2));
            for (qsizetype i = 0; i < middle.size() && i < 2; ++i)
                letters[b][i] = middle[i];
            length[b] = quint8(std::min<qsizetype>(2, middle.size()));
            if (b == '\r' || b == '\n')
                kind[b] = LineEnd;
            else if (middle == " ")
                kind[b] = Blank;
            if (kind[b] != InWord)
                found.push_back(quint64(b) * kOnes);
        }
        fourEnds = !found.empty() && found.size() <= ends.size();
        for (size_t i = 0; fourEnds && i < ends.size(); ++i)
            ends[i] = found[std::min(i, found.size() - 1)];
    }

    // A high bit in each byte of x that ends a word; the lowest is exact.
    quint64 EndBytes(quint64 x) const
    {
        return ZeroBytes(x ^ ends[0]) | ZeroBytes(x ^ ends[1]) | ZeroBytes(x ^ ends[2])
            | ZeroBytes(x ^ ends[3]);
    }

    static quint64 ZeroBytes(quint64 v) { return (v - kOnes) & ~v & (kOnes << 7); }
};

const FoldTable &Folding()
{
    static const FoldTable table;
    return table;
}

// Eight bytes from p, fewer at the end of the text (the rest zero).
quint64 Load8(const uchar *p, const uchar *end)
{
    quint64 value = 0;
    if (end - p >= 8)
        std::memcpy(&value, p, 8);
    else
        std::memcpy(&value, p, size_t(end - p));
    return value;
}

quint64 Load8(const uchar *p)
{
    quint64 value;
    std::memcpy(&value, p, 8);
    return value;
}

// The first n bytes (up to 8) of the 8 read.
quint64 Masked(quint64 value, size_t n)
{
    return n >= 8 ? value : value & ((quint64(1) << (8 * n)) - 1);
}

// The end of the hash of a word of 0 to 7 bytes, and of the last 0 to 7 bytes of a longer one.
quint64 EndHash(quint64 hash, quint64 lastBytes)
{
    hash = (hash ^ lastBytes) * 0x94D049BB133111EBull;
    return hash ^ (hash >> 29);
}

// Eight bytes at a time: words are short, and this runs for every word of the file. The 8
// bytes after the word can be read.
quint64 HashOf(const uchar *word, size_t length)
{
    quint64 hash = 0x9E3779B97F4A7C15ull ^ length;
    size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        hash = (hash ^ Load8(word + i)) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 31;
    }
    return EndHash(hash, Masked(Load8(word + i), length - i));
}

// The song a header names: its number as the search reads it, 0 when it names none.
int HeaderSong(QByteArrayView line)
{
    // Plain digits, as every header written here, read without the general number reading.
    const QByteArrayView digits = line.sliced(2);
    if (!digits.isEmpty() && digits.size() <= 9
        && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int number = 0;
        for (const char c : digits)
            number = number * 10 + (c - '0');
        return number >= 1 && number <= kMaxSong ? number : 0;
    }
    const std::optional<qint32> number
        = NumberText::ToInt32(NumberText::LeadingValue(Cp1252::decode(line.sliced(2))));
    return number && *number >= 1 && *number <= kMaxSong ? *number : 0;
}

const uchar *LineEnd(const uchar *p, const uchar *end)
{
    while (p < end && *p != '\r' && *p != '\n')
        ++p;
    return p;
}

} // namespace

ConcordanceIndex::ConcordanceIndex(QByteArray bytes)
    : m_bytes(std::move(bytes))
    , m_data(reinterpret_cast<const uchar *>(m_bytes.constData()))
    , m_size(m_bytes.size() > kMaxFileSize ? 0 : m_bytes.size())
    , m_postings(size_t(m_size / 4))
{
    Read();
}

ConcordanceIndex::ConcordanceIndex(std::unique_ptr<QFile> file, const uchar *mapped, qint64 size)
    : m_file(std::move(file))
    , m_data(mapped)
    , m_size(size)
    , m_postings(size_t(m_size / 4))
{
    Read();
}

ConcordanceIndex::~ConcordanceIndex() = default;

std::unique_ptr<ConcordanceIndex> ConcordanceIndex::Open(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    const qint64 size = file->size();
    if (size > 0 && size <= kMaxFileSize) {
        if (const uchar *mapped = file->map(0, size))
            return std::unique_ptr<ConcordanceIndex>(
                new ConcordanceIndex(std::move(file), mapped, size));
    }
    QByteArray bytes = file->readAll();
    if (file->error() != QFileDevice::NoError)
        return nullptr;
    return std::make_unique<ConcordanceIndex>(std::move(bytes));
}

quint32 ConcordanceIndex::SectionOf(quint32 line) const
{
    // An empty section starts where the next one does: the last one starting at or before
    // the line holds it.
    const auto after = std::upper_bound(m_sections.begin(), m_sections.end(), line,
        [](quint32 l, const Section &section) { return l < section.firstLine; });
    return quint32(after - m_sections.begin() - 1);
}

QByteArrayView ConcordanceIndex::Line(quint32 line) const
{
    const uchar *begin = m_data + m_lineBegin[line];
    return QByteArrayView(begin, LineEnd(begin, m_data + m_size) - begin);
}

void ConcordanceIndex::Read()
{
    // Hymn lines run to some 30 bytes: enough room for a whole file at once.
    m_lineBegin.reserve(size_t(m_size) / 24 + 16);
    m_table.assign(1 << 15, Slot {});
    m_words.reserve(1 << 18);
    const uchar *end = m_data + m_size;
    bool inSection = false;
    for (const uchar *p = m_data; p < end;) {
        const bool header = end - p >= 2 && p[0] == '$' && p[1] == '$';
        if (header || !inSection) {
            const uchar *last = LineEnd(p, end);
            if (header)
                ReadHeader(QByteArrayView(p, last - p), inSection);
            p = last;
        } else {
            m_lineBegin.push_back(quint32(p - m_data));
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
    EndReading();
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
    // Words are told apart as stored; each one met is folded once, when first met.
    const FoldTable &fold = Folding();
    const quint32 line = LineCount() - 1;
    for (;;) {
        while (p < end && fold.kind[*p] == FoldTable::Blank)
            ++p;
        if (p == end || fold.kind[*p] == FoldTable::LineEnd)
            return p;
        const uchar *word = p;
        // Most words end within the 16 bytes read first: they are hashed from those alone, as
        // HashOf would.
        if (fold.fourEnds && end - p >= 24) {
            const quint64 head = Load8(p);
            quint64 ends = fold.EndBytes(head);
            if (ends != 0) {
                const size_t n = size_t(std::countr_zero(ends) >> 3);
                const quint64 first = Masked(head, n);
                const quint64 hash = EndHash(0x9E3779B97F4A7C15ull ^ n, first);
                m_postings.Add(WordId(word, n, hash, first, quint32(word - m_data)), line);
                p += n;
                continue;
            }
            const quint64 tail = Load8(p + 8);
            ends = fold.EndBytes(tail);
            if (ends != 0) {
                const size_t n = 8 + size_t(std::countr_zero(ends) >> 3);
                quint64 hash = (0x9E3779B97F4A7C15ull ^ n ^ head) * 0xBF58476D1CE4E5B9ull;
                hash = EndHash(hash ^ (hash >> 31), Masked(tail, n - 8));
                m_postings.Add(WordId(word, n, hash, head, quint32(word - m_data)), line);
                p += n;
                continue;
            }
        }
        if (fold.fourEnds) {
            for (;;) {
                const size_t left = size_t(end - p);
                quint64 ends = fold.EndBytes(Load8(p, end));
                if (left < 8)
                    ends |= (kOnes << 7) & ~((quint64(1) << (8 * left)) - 1);
                if (ends != 0) {
                    p += std::countr_zero(ends) >> 3;
                    break;
                }
                p += 8;
            }
        } else {
            while (p < end && fold.kind[*p] == FoldTable::InWord)
                ++p;
        }
        m_postings.Add(WordId(word, size_t(p - word)), line);
    }
}

quint32 ConcordanceIndex::WordId(const uchar *word, size_t n)
{
    const uchar *end = m_data + m_size;
    if (end - word < qint64(n) + 8) {
        // The last bytes of the file: read from a copy with room after it.
        std::vector<uchar> copy(word, word + n);
        copy.resize(n + 8);
        return WordId(copy.data(), n, HashOf(copy.data(), n), Masked(Load8(copy.data()), n),
            quint32(word - m_data));
    }
    return WordId(word, n, HashOf(word, n), Masked(Load8(word), n), quint32(word - m_data));
}

inline quint32 ConcordanceIndex::WordId(
    const uchar *word, size_t n, quint64 hash, quint64 head, quint32 at)
{
    const size_t mask = m_table.size() - 1;
    const quint32 tag = quint32(hash >> 40) << 8 | quint32(std::min<size_t>(255, n));
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot entry = m_table[slot];
        if (entry.id == 0)
            return AddWord(word, n, hash, Slot { head, tag, 0 }, slot, at);
        if (entry.tag != tag || entry.head != head)
            continue;
        const quint32 id = entry.id - 1;
        if (n <= 8)
            return id;
        const Stored &stored = m_stored[id];
        if (stored.length == n && std::memcmp(m_data + stored.begin, word, n) == 0)
            return id;
    }
}

quint32 ConcordanceIndex::AddWord(
    const uchar *word, size_t n, quint64 hash, Slot slot, size_t free, quint32 at)
{
    const quint32 id = m_postings.AddWord();
    m_stored.push_back({ at, quint32(n) });
    m_wordBegin.push_back(quint32(m_words.size()));
    AppendFolded(word, n);
    m_wordHash.push_back(hash);
    slot.id = id + 1;
    m_table[free] = slot;
    if (m_stored.size() * 2 > m_table.size())
        GrowTable();
    return id;
}

void ConcordanceIndex::AppendFolded(const uchar *word, size_t n)
{
    const FoldTable &fold = Folding();
    const qsizetype at = m_words.size();
    m_words.resize(at + qsizetype(2 * n + 1));
    char *out = m_words.data() + at;
    for (size_t i = 0; i < n; ++i) {
        std::memcpy(out, fold.letters[word[i]].data(), 2);
        out += fold.length[word[i]];
    }
    *out++ = '\n';
    m_words.truncate(out - m_words.constData());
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

void ConcordanceIndex::EndReading()
{
    m_wordBegin.push_back(quint32(m_words.size()));
    std::vector<Slot>().swap(m_table);
    std::vector<quint64>().swap(m_wordHash);
    std::vector<Stored>().swap(m_stored);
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
        found.postings += m_postings.Count(word);
        hit = all.find(wanted, *next);
    }
    return found;
}

void ConcordanceIndex::AddLines(const Run &run, LineSet &lines) const
{
    for (const quint32 word : run.words) {
        m_postings.ForEach(
            word, [&lines](quint32 line) { lines[line >> 6] |= quint64(1) << (line & 63); });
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
