/*
 * Merges a publisher update into local copies of the song, songbook and link files, each held
 * whole in memory as fixed-length records, and returns the merged bytes with a report. Merger::Run
 * first calls MapSongs, which pairs publisher songs with local ones and refuses the update when
 * the new songs would not fit. MergeSongs then adds or updates songs and completes the map.
 * MergeSongbooks comes last, because it turns publisher song numbers in links into local ones
 * through that map. Every step appends French report lines and counts to m_report.
 */
#include "maintenance/UpdateMerge.h"

#include "records/ChantRecord.h"
#include "records/ChantRecueilLink.h"
#include "records/RecordBytes.h"
#include "records/RecueilRecord.h"
#include "util/NumberText.h"
#include "util/Progress.h"

#include <QHash>
#include <QSet>

#include <vector>

namespace {

using Layout = ChantRecord::Layout;
using Span = ChantRecord::Span;

// A field of the song record: its span, the label used in the report, and whether the report shows
// it as a number or as quoted text.
struct SongField
{
    Span span;
    const char16_t *label;
    bool number;
};

// The fields of each box, then those always copied.
const std::vector<SongField> kBoxFields[7] = {
    { { Layout::Titre1, u"Titre original", false },
        { Layout::Titre2, u"Second titre original", false } },
    { { Layout::Titre1Trdn, u"Titre traduit", false },
        { Layout::Titre2Trdn, u"Second titre traduit", false } },
    { { Layout::Auteur1, u"Auteur", false }, { Layout::Auteur2, u"Second auteur", false } },
    { { Layout::References, u"Références", false } },
    { { Layout::Source, u"Source", false } },
    { { Layout::Cle, u"Clé", false } },
    { { Layout::Tempo, u"Tempo", false } },
};
// These are copied from the publisher whatever boxes are ticked, unlike kBoxFields, whose index
// matches the Fields index of its box.
const SongField kAlwaysCopied[] = {
    { Layout::CopyrightYear, u"Année du copyright", true },
    { Layout::CopyrightAdmin, u"Copyright", true },
    { Layout::TranslationYear, u"Année du copyright de la traduction", true },
    { Layout::TranslationAdmin, u"Copyright de la traduction", true },
};
// These are never copied; SetIdentity writes them. They are listed only so that a change to them
// is reported.
const SongField kIdentity[] = {
    { Layout::SeriesLetter, u"Série", false },
    { Layout::TextNumber, u"Numéro du texte", true },
};

struct SongbookField
{
    int offset;
    int width;
    const char16_t *label;
};
// Offsets and widths within a songbook record. Offset 0 is the two-byte publisher number, reported
// as a number. The abbreviation at offset 37, width 8, is also read by AddLink.
const SongbookField kSongbookFields[] = {
    { 0, 2, u"Numéro de l'éditeur" },
    { 2, 35, u"Nom" },
    { 37, 8, u"Abrégé" },
    { 45, 20, u"Editeur" },
    { 65, 1, u"Utilisé" },
};

QString Quoted(const QString &text)
{
    return QStringLiteral("« ") + text + QStringLiteral(" »");
}

QString N(qint64 n)
{
    return NumberText::Plain(n);
}

// The bytes of whole records only.
QByteArray Whole(const QByteArray &bytes, int length)
{
    // Example: 250 bytes with records of 100 give the first 200; a trailing partial record is
    // dropped.
    return bytes.left(bytes.size() - bytes.size() % length);
}

// Shows i / count × 100 when the percentage moves.
class Loop
{
public:
    Loop(Progress &progress, qint64 count)
        : m_progress(progress)
        , m_count(count)
    {
        // 0 is shown at once and m_last starts at 0, so 0 is not shown again. With count 200, step
        // 1 gives 0 and shows nothing, and step 2 shows 1.
        m_progress.Show(0);
    }
    void Step(qint64 i)
    {
        const int percent = m_count > 0 ? int(i * 100 / m_count) : 100;
        if (percent != m_last)
            m_progress.Show(m_last = percent);
    }

private:
    Progress &m_progress;
    qint64 m_count;
    int m_last = 0;
};

class Merger
{
public:
    // The local files become working copies that the merge edits, while the publisher files stay
    // const. All six are cut to whole records, so slicing record i, for i up to the record count,
    // stays within the bytes.
    Merger(const UpdateMerge::Files &local, const UpdateMerge::Files &publisher,
        const UpdateMerge::Fields &fields, Progress &progress)
        : m_songs(Whole(local.songs, ChantRecord::kLength))
        , m_songbooks(Whole(local.songbooks, RecueilRecord::kLength))
        , m_links(Whole(local.links, ChantRecueilLink::kLength))
        , m_pubSongs(Whole(publisher.songs, ChantRecord::kLength))
        , m_pubSongbooks(Whole(publisher.songbooks, RecueilRecord::kLength))
        , m_pubLinks(Whole(publisher.links, ChantRecueilLink::kLength))
        , m_fields(fields)
        , m_progress(progress)
    { }

    UpdateMerge::Result Run()
    {
        UpdateMerge::Result result;
        // A refusal returns before any merge, so the result carries no merged files and an empty
        // report.
        if (!MapSongs()) {
            result.refused = true;
            return result;
        }
        MergeSongs();
        MergeSongbooks();
        result.merged = { m_songs, m_songbooks, m_links };
        result.report = m_report;
        return result;
    }

private:
    static qint64 Count(const QByteArray &bytes, int length) { return bytes.size() / length; }
    QByteArrayView Song(const QByteArray &file, qint64 i) const
    {
        return QByteArrayView(file).sliced((i - 1) * ChantRecord::kLength, ChantRecord::kLength);
    }

    // Step 1 up to the numbering: map[i] = the local song of publisher song i, or 0. False when
    // the new songs would not fit.
    bool MapSongs()
    {
        const qint64 local = Count(m_songs, ChantRecord::kLength);
        const qint64 n = Count(m_pubSongs, ChantRecord::kLength);
        // Index 0 is unused, so publisher song i sits at m_map[i].
        m_map.assign(std::size_t(n + 1), 0);
        for (qint64 i = 1; i <= local; ++i) {
            const QByteArrayView song = Song(m_songs, i);
            // Local songs with series letter S are never paired with a publisher song.
            if (ChantRecord::FieldText(song, Layout::SeriesLetter) == QStringLiteral("S"))
                continue;
            const qint16 textNumber = ChantRecord::FieldNumber(song, Layout::TextNumber);
            if (textNumber < 0) {
                Skip(QStringLiteral("Chant ") + N(i) + QStringLiteral(" ignoré : numéro de texte ")
                    + N(textNumber) + QStringLiteral(" hors limites"));
            } else if (textNumber >= 1 && textNumber <= n) {
                // Text number 0, and numbers past the publisher's song count, stay unpaired
                // without a report line. When two local songs share a text number, the later one
                // wins.
                m_map[std::size_t(textNumber)] = int(i);
            }
        }
        // Unpaired publisher songs will be added. Example: 32 700 local songs and 100 unpaired
        // songs give 32 800, which is compared with kMaxSongs.
        const auto added = std::count(m_map.begin() + 1, m_map.end(), 0);
        return local + added <= UpdateMerge::kMaxSongs;
    }

    void MergeSongs()
    {
        const qint64 n = Count(m_pubSongs, ChantRecord::kLength);
        Loop loop(m_progress, n);
        for (qint64 i = 1; i <= n; ++i) {
            loop.Step(i);
            QByteArray merged;
            const QByteArrayView theirs = Song(m_pubSongs, i);
            const int local = m_map[std::size_t(i)];
            // An unpaired song is appended, and its map entry is set to its new local number so
            // that MergeSongbooks can translate links to it.
            if (local == 0) {
                merged = theirs.toByteArray();
                // Stamped with series letter G and text number i, the added song is paired again
                // with publisher song i by the next update's MapSongs.
                SetIdentity(merged, i);
                m_songs.append(merged);
                const int number = int(Count(m_songs, ChantRecord::kLength));
                m_map[std::size_t(i)] = number;
                ++m_report.newSongs;
                m_report.lines.append(QStringLiteral("Chant ") + N(number)
                    + QStringLiteral(" ajouté : ") + Quoted(DisplayTitle(merged)));
                continue;
            }
            const QByteArrayView mine = Song(m_songs, local);
            merged = mine.toByteArray();
            // The merge starts from the local record, so fields in unticked boxes keep their local
            // value.
            for (int box = 0; box < 7; ++box) {
                if (m_fields[std::size_t(box)])
                    for (const SongField &field : kBoxFields[box])
                        Copy(merged, theirs, field.span);
            }
            for (const SongField &field : kAlwaysCopied)
                Copy(merged, theirs, field.span);
            SetIdentity(merged, i);
            // A song whose merged bytes equal the local ones is neither counted nor reported.
            if (merged == mine)
                continue;
            ++m_report.changedSongs;
            ReportSongChanges(local, mine, merged);
            // The song is replaced in place at its record offset, so local song numbers do not
            // move.
            m_songs.replace((local - 1) * ChantRecord::kLength, ChantRecord::kLength, merged);
        }
    }

    static void Copy(QByteArray &to, QByteArrayView from, Span span)
    {
        to.replace(span.offset, span.width, from.sliced(span.offset, span.width));
    }
    static void SetIdentity(QByteArray &song, qint64 i)
    {
        song[Layout::SeriesLetter.offset] = 'G';
        RecordBytes::SetInt16(song, Layout::TextNumber.offset, qint16(i));
    }
    static QString DisplayTitle(QByteArrayView song)
    {
        // The report names a song by its translated first title, or by the original title when
        // that is empty.
        const QString translated = ChantRecord::FieldText(song, Layout::Titre1Trdn);
        return translated.isEmpty() ? ChantRecord::FieldText(song, Layout::Titre1) : translated;
    }

    void ReportSongChanges(int local, QByteArrayView before, QByteArrayView after)
    {
        // Writes one line per field whose bytes differ, such as Chant 12, Tempo : « x » devient «
        // y ». Unticked fields are still equal and so stay silent.
        const auto report = [&](const SongField &field) {
            const QByteArrayView a = before.sliced(field.span.offset, field.span.width);
            const QByteArrayView b = after.sliced(field.span.offset, field.span.width);
            if (a == b)
                return;
            const auto value = [&](QByteArrayView song) {
                return field.number ? N(ChantRecord::FieldNumber(song, field.span))
                                    : Quoted(ChantRecord::FieldText(song, field.span));
            };
            m_report.lines.append(QStringLiteral("Chant ") + N(local) + QStringLiteral(", ")
                + QString::fromUtf16(field.label) + QStringLiteral(" : ") + value(before)
                + QStringLiteral(" devient ") + value(after));
        };
        for (int box = 0; box < 7; ++box) {
            for (const SongField &field : kBoxFields[box])
                report(field);
        }
        for (const SongField &field : kAlwaysCopied)
            report(field);
        // Identity fields are reported too, so a local song that gets the G letter or a new text
        // number shows it.
        for (const SongField &field : kIdentity)
            report(field);
    }

    void MergeSongbooks()
    {
        const qint64 local = Count(m_songbooks, RecueilRecord::kLength);
        // bookmap[p] is the local record holding publisher songbook p, read from that record's
        // first two bytes; 0 means none. Numbers outside 0..kMaxSongbooks are reported and
        // skipped, and a later duplicate wins.
        std::array<int, UpdateMerge::kMaxSongbooks + 1> bookmap {};
        for (qint64 i = 1; i <= local; ++i) {
            const qint16 number = RecordBytes::Int16(Songbook(m_songbooks, i), 0);
            if (number < 0 || number > UpdateMerge::kMaxSongbooks) {
                Skip(QStringLiteral("Recueil ") + N(i)
                    + QStringLiteral(" ignoré : numéro de l'éditeur ") + N(number)
                    + QStringLiteral(" hors limites"));
                continue;
            }
            bookmap[std::size_t(number)] = int(i);
        }
        // The links of each songbook, in file order, read once.
        QHash<int, QList<ChantRecueilLink>> theirLinks;
        for (qint64 j = 1; j <= Count(m_pubLinks, ChantRecueilLink::kLength); ++j) {
            const ChantRecueilLink link = Link(m_pubLinks, j);
            // All publisher links are kept whatever their state; AddLink drops those whose song is
            // below 1.
            theirLinks[link.Songbook].append(link);
        }
        QHash<int, QSet<int>> linked;
        for (qint64 j = 1; j <= Count(m_links, ChantRecueilLink::kLength); ++j) {
            // Only live local links mark a song as already in a songbook, so none of those pairs
            // is added again.
            const ChantRecueilLink link = Link(m_links, j);
            if (link.IsLive())
                linked[link.Songbook].insert(link.Song);
        }

        const qint64 n = Count(m_pubSongbooks, RecueilRecord::kLength);
        Loop loop(m_progress, n);
        for (qint64 i = 1; i <= n; ++i) {
            loop.Step(i);
            QByteArray theirs = Songbook(m_pubSongbooks, i).toByteArray();
            // Publisher songbooks not marked O as in use are ignored without a report line.
            if (RecueilRecord::FromBytes(theirs).InUse != QStringLiteral("O"))
                continue;
            const int c = i <= UpdateMerge::kMaxSongbooks ? bookmap[std::size_t(i)] : 0;
            const qint64 count = Count(m_songbooks, RecueilRecord::kLength);
            // A publisher number past kMaxSongbooks, or a new songbook when the local file is
            // full, is skipped together with all its links.
            if (i > UpdateMerge::kMaxSongbooks
                || (c == 0 && count + 1 > UpdateMerge::kMaxSongbooks)) {
                SkipSongbook(i, theirs, theirLinks.value(int(i)).size());
                continue;
            }
            // The publisher number is written into the first two bytes, which is what the next
            // update's bookmap reads.
            RecordBytes::SetInt16(theirs, 0, qint16(i));
            // An existing local record is overwritten in place; otherwise the songbook goes after
            // the last record.
            const int target = c != 0 ? c : int(count + 1);
            WriteSongbook(target, theirs);
            // marked is taken before any link of this songbook is added.
            const QSet<int> marked = linked.value(target);
            for (const ChantRecueilLink &link : theirLinks.value(int(i)))
                AddLink(target, theirs, link, marked);
        }
    }

    QByteArrayView Songbook(const QByteArray &file, qint64 i) const
    {
        return QByteArrayView(file).sliced(
            (i - 1) * RecueilRecord::kLength, RecueilRecord::kLength);
    }
    static ChantRecueilLink Link(const QByteArray &file, qint64 j)
    {
        return ChantRecueilLink::FromBytes(QByteArrayView(file).sliced(
            (j - 1) * ChantRecueilLink::kLength, ChantRecueilLink::kLength));
    }

    void WriteSongbook(int target, const QByteArray &theirs)
    {
        const QString name = Quoted(RecueilRecord::FromBytes(theirs).NomRecueil);
        if (target > Count(m_songbooks, RecueilRecord::kLength)) {
            m_songbooks.append(theirs);
            ++m_report.newSongbooks;
            m_report.lines.append(
                QStringLiteral("Recueil ") + N(target) + QStringLiteral(" ajouté : ") + name);
            return;
        }
        const QByteArray mine = Songbook(m_songbooks, target).toByteArray();
        if (mine == theirs)
            return;
        ++m_report.changedSongbooks;
        for (const SongbookField &field : kSongbookFields) {
            const QByteArrayView a = QByteArrayView(mine).sliced(field.offset, field.width);
            const QByteArrayView b = QByteArrayView(theirs).sliced(field.offset, field.width);
            if (a == b)
                continue;
            const auto value = [&](QByteArrayView record) {
                // Offset 0 is the publisher number, shown as an integer; the other fields are
                // shown as quoted text.
                return field.offset == 0
                    ? N(RecordBytes::Int16(record, 0))
                    : Quoted(RecordBytes::Text(record, field.offset, field.width));
            };
            m_report.lines.append(QStringLiteral("Recueil ") + N(target) + QStringLiteral(", ")
                + QString::fromUtf16(field.label) + QStringLiteral(" : ") + value(mine)
                + QStringLiteral(" devient ") + value(theirs));
        }
        m_songbooks.replace((target - 1) * RecueilRecord::kLength, RecueilRecord::kLength, theirs);
    }

    void AddLink(int target, const QByteArray &songbook, const ChantRecueilLink &theirs,
        const QSet<int> &marked)
    {
        if (theirs.Song < 1)
            return; // removed by the publisher
        const QString abbreviation = RecordBytes::Text(songbook, 37, 8);
        // m_map has one entry per publisher song plus index 0, so a song number at or past its
        // size names no publisher song.
        if (theirs.Song >= qint64(m_map.size())) {
            Skip(QStringLiteral("Lien ignoré : ") + abbreviation + u' ' + N(theirs.NumberInSongbook)
                + QStringLiteral(" désigne le chant ") + N(theirs.Song)
                + QStringLiteral(", absent du fichier des chants de l'éditeur"));
            return;
        }
        // After MergeSongs, every entry from 1 on holds a local song number. Example: publisher
        // song 12 merged as local song 340 gives a link from target to 340, keeping the
        // publisher's number in the songbook.
        const int song = m_map[std::size_t(theirs.Song)];
        if (marked.contains(song))
            return;
        ChantRecueilLink link;
        link.Songbook = qint16(target);
        link.Song = qint16(song);
        link.NumberInSongbook = theirs.NumberInSongbook;
        m_links.append(link.ToBytes());
        ++m_report.newLinks;
        m_report.lines.append(QStringLiteral("Lien ajouté : chant ") + N(song)
            + QStringLiteral(", ") + abbreviation + u' ' + N(theirs.NumberInSongbook));
    }

    void SkipSongbook(qint64 i, const QByteArray &theirs, qsizetype links)
    {
        Skip(QStringLiteral("Recueil ") + N(i) + QStringLiteral(" de l'éditeur ignoré avec ")
            + N(links) + (links == 1 ? QStringLiteral(" lien : ") : QStringLiteral(" liens : "))
            + Quoted(RecueilRecord::FromBytes(theirs).NomRecueil)
            + QStringLiteral(" (une base contient au plus 200 recueils)"));
        // The songbook counts once through Skip and each of its links once more, so 3 links add 4
        // to skipped.
        m_report.skipped += int(links);
    }

    void Skip(const QString &line)
    {
        // Each skip adds one to the count and one line to the report.
        ++m_report.skipped;
        m_report.lines.append(line);
    }

    QByteArray m_songs;
    QByteArray m_songbooks;
    QByteArray m_links;
    const QByteArray m_pubSongs;
    const QByteArray m_pubSongbooks;
    const QByteArray m_pubLinks;
    const UpdateMerge::Fields m_fields;
    Progress &m_progress;
    // m_map[i] is the local song number of publisher song i, or 0 until that song is paired or
    // added.
    std::vector<int> m_map;
    UpdateReport m_report;
};

} // namespace

UpdateMerge::Fields UpdateMerge::FieldsOf(const QString &updateOptionString)
{
    Fields fields {};
    // Character i of the option string ticks box i when it is O, and a shorter string leaves the
    // remaining boxes off. Example: ON turns box 0 on and boxes 1 to 6 off.
    for (int i = 0; i < 7; ++i)
        fields[std::size_t(i)] = updateOptionString.mid(i, 1) == QStringLiteral("O");
    return fields;
}

UpdateMerge::Result UpdateMerge::Run(
    const Files &local, const Files &publisher, const Fields &fields, Progress &progress)
{
    return Merger(local, publisher, fields, progress).Run();
}

QString UpdateMerge::TooManySongsMessage()
{
    return QStringLiteral("Mise à jour impossible : la base de données dépasserait 32767 chants.");
}
