#include "search/SongListing.h"

#include "records/RecordArray.h"
#include "records/RecordBytes.h"
#include "search/ProgressSteps.h"
#include "util/AnsiCase.h"
#include "util/Cp1252.h"
#include "util/NumberText.h"
#include "util/Progress.h"

#include <algorithm>
#include <array>

namespace {

using Layout = ChantRecord::Layout;

const std::array<char16_t, 256> &DecodeTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t {};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = Cp1252::toChar(static_cast<unsigned char>(b)).unicode();
        return t;
    }();
    return table;
}

// Upper case never changes a text's length: one character for one, so a table serves.
const std::array<char16_t, 256> &UpperTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t {};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = AnsiCase::upper(QChar(DecodeTable()[size_t(b)])).unicode();
        return t;
    }();
    return table;
}

// The order file of a listing and the files its values and rows come from, each read whole once
// per operation. Numbers from the order file are not trusted.
class Source
{
public:
    Source(Database &db, SongListing::Order order)
        : m_order(order)
        , m_songs(db)
        , m_lines(db)
    {
        const DataFile handle
            = order == SongListing::Order::Titles ? DataFile::Ocht : DataFile::Ocle;
        m_positions = db.ReadAllRecords(handle).value_or(QByteArray());
        // The key order visits the songs in no order of their records: their keys are copied
        // out in one pass first, so that the scan reads a small array instead of the song file.
        if (order == SongListing::Order::Keys) {
            m_keys.reserve(m_songs.Count() * Layout::Cle.width);
            for (qint64 n = 1; n <= m_songs.Count(); ++n)
                m_keys.append(ChantRecord::FieldBytes(m_songs.Bytes(n), Layout::Cle));
        }
        // An order file left longer than the song file ends at the last song.
        m_count = int(
            std::min<qint64>(m_positions.size() / NumberRecord::kLength, db.Counts().SongCount));
    }

    int Positions() const { return m_count; }
    // The song at a position, 0 when the entry names no song.
    int SongAt(int position) const
    {
        const int song = RecordBytes::Int16(m_positions, (position - 1) * NumberRecord::kLength);
        return song >= 1 && song <= m_songs.Count() ? song : 0;
    }
    // Whether the song's value is not below the prefix, by code points. The bytes are compared
    // as they decode, without building the value: the scan for the start visits every song.
    bool NotBelow(int song, QStringView prefix) const
    {
        const bool keys = m_order == SongListing::Order::Keys;
        if (!keys && song > m_lines.Count())
            return prefix.isEmpty();
        QByteArrayView value = keys
            ? QByteArrayView(m_keys).sliced((song - 1) * Layout::Cle.width, Layout::Cle.width)
            : m_lines.Bytes(song);
        if (keys) {
            while (!value.isEmpty() && value.back() == ' ')
                value.chop(1);
        }
        const std::array<char16_t, 256> &chars = keys ? UpperTable() : DecodeTable();
        const qsizetype common = std::min(value.size(), prefix.size());
        for (qsizetype k = 0; k < common; ++k) {
            const char16_t c = chars[static_cast<unsigned char>(value[k])];
            if (c != prefix[k].unicode())
                return c > prefix[k].unicode();
        }
        return value.size() >= prefix.size();
    }
    // What the prefix box shows of the song listed last.
    QString ShownValue(int song) const
    {
        if (m_order == SongListing::Order::Keys)
            return AnsiCase::upper(ChantRecord::FieldText(m_songs.Bytes(song), Layout::Cle));
        return song <= m_lines.Count() ? Cp1252::decode(m_lines.Bytes(song)) : QString();
    }
    QString Row(int song) const;

private:
    SongListing::Order m_order;
    RecordArray<DataFile::Cht> m_songs;
    RecordArray<DataFile::Tit> m_lines;
    QByteArray m_positions;
    QByteArray m_keys;
    int m_count = 0;
};

// Titre1Trdn and Titre2Trdn, or Titre1 and Titre2 when the song has no translated title.
QString Titles(QByteArrayView song)
{
    const bool translated = !ChantRecord::FieldText(song, Layout::Titre1Trdn).isEmpty();
    const QString first
        = ChantRecord::FieldText(song, translated ? Layout::Titre1Trdn : Layout::Titre1);
    const QString second
        = ChantRecord::FieldText(song, translated ? Layout::Titre2Trdn : Layout::Titre2);
    return second.isEmpty() ? first : first + QStringLiteral(" / ") + second;
}

QString Source::Row(int number) const
{
    const QByteArrayView song = m_songs.Bytes(number);
    const QString n = NumberText::Hashes(number);
    const QString titles = Titles(song);
    const QString author = ChantRecord::FieldText(song, Layout::Auteur1);
    const QStringList cells = m_order == SongListing::Order::Titles
        ? QStringList { n, titles, author, ChantRecord::FieldText(song, Layout::Titre1) }
        : QStringList { ChantRecord::FieldText(song, Layout::Cle), n, titles, author,
              ChantRecord::FieldText(song, Layout::Tempo) };
    return cells.join(u'\t');
}

int FirstFrom(const Source &source, QStringView prefix, Progress &progress)
{
    ProgressSteps steps(progress, source.Positions());
    for (int i = 1; i <= source.Positions(); ++i) {
        steps.At(i);
        const int song = source.SongAt(i);
        if (song != 0 && source.NotBelow(song, prefix))
            return i;
    }
    return source.Positions() + 1;
}

SongListing::Page PageFrom(const Source &source, int start, Progress &progress)
{
    SongListing::Page page;
    ProgressSteps steps(progress, source.Positions());
    int i = std::max(start, 1);
    for (; i <= source.Positions() && !page.full; ++i) {
        steps.At(i);
        const int song = source.SongAt(i);
        if (song == 0)
            continue;
        page.rows.append(source.Row(song));
        page.lastValue = source.ShownValue(song);
        page.full = page.rows.size() == SongListing::kPageRows;
    }
    page.next = i;
    return page;
}

} // namespace

SongListing::Page SongListing::List(Database &db, Order order, int start, Progress &progress)
{
    return PageFrom(Source(db, order), start, progress);
}

SongListing::Page SongListing::PageOf(
    Database &db, Order order, QStringView prefix, int k, Progress &progress)
{
    const Source source(db, order);
    int start = FirstFrom(source, prefix, progress);
    for (int page = 1; page < k; ++page) {
        const Page skipped = PageFrom(source, start, Progress::None());
        if (!skipped.full)
            return { {}, {}, skipped.next, false };
        start = skipped.next;
    }
    return PageFrom(source, start, progress);
}
