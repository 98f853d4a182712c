/*
 * Rebuilds the title index and the two order files from the song file. RebuildTitleIndex decodes
 * three fields of each song record into a fixed-length title line and replaces KVL-TIT with all
 * the lines, encoded in windows-1252. RebuildTitleOrder reads the first ten characters of each of
 * those lines, so it needs a current title index. RebuildKeyOrder reads the song file itself. Both
 * orders pack their text into SortKey values, sort them with GapSort alongside the song numbers,
 * and write those numbers as the order file's records.
 */
#include "indexes/TitleIndex.h"

#include "indexes/GapSort.h"
#include "records/ChantRecord.h"
#include "records/Database.h"
#include "records/RecordArray.h"
#include "records/RecordBytes.h"
#include "util/AnsiCase.h"
#include "util/Cp1252.h"
#include "util/Progress.h"

#include <array>

namespace {

// Ten characters packed big-endian into integers: comparing the integers in turn orders the
// keys by code point, character by character, at a fraction of the cost of comparing arrays.
struct SortKey
{
    // Each character takes 16 bits, with the first character in the highest bits, so comparing the
    // integers compares the characters in order.
    quint64 first = 0; // characters 1-4
    quint64 second = 0; // characters 5-8
    quint32 third = 0; // characters 9-10

    void Set(int at, char16_t c)
    {
        // Set ORs bits into a key that starts at zero, so each position may be set only once. For
        // example, at = 5 goes into second, shifted by 16 * (7 - 5) = 32 bits.
        if (at < 4)
            first |= quint64(c) << (16 * (3 - at));
        else if (at < 8)
            second |= quint64(c) << (16 * (7 - at));
        else
            third |= quint32(c) << (16 * (9 - at));
    }
    // Compares the words in the order of the characters they hold, which gives a plain code-point
    // order with no folding of case or accents.
    bool operator<(const SortKey &o) const
    {
        if (first != o.first)
            return first < o.first;
        if (second != o.second)
            return second < o.second;
        return third < o.third;
    }
};

// Keeps the pointer busy for the length of a rebuild.
class BusyScope
{
public:
    // The busy state is cleared by the destructor, so every early CannotRead return also clears
    // it.
    explicit BusyScope(Progress &progress)
        : m_progress(progress)
    {
        m_progress.SetBusy(true);
    }
    ~BusyScope() { m_progress.SetBusy(false); }

private:
    Progress &m_progress;
};

// Text shorter than count is padded with blanks, and longer text is cut. For example, "AB" with a
// count of 5 gives A, B and three blanks at positions at to at + 4.
void CopyInto(SortKey &key, int at, QStringView text, int count)
{
    for (int i = 0; i < count; ++i)
        key.Set(at + i, i < text.size() ? text[i].unicode() : u' ');
}

// Sorts the keys and writes the song numbers in sorted order as the order file's records.
FileResult WriteOrder(Database &db, DataFile handle, std::vector<SortKey> keys)
{
    // The numbers start at 1, so the order file holds 1-based song numbers. They move with their
    // keys during the sort.
    std::vector<int> index(keys.size());
    for (size_t i = 0; i < index.size(); ++i)
        index[i] = int(i) + 1;
    GapSort(keys, index);
    // Each song gets one zero-filled record, and its number is stored as a 16-bit value at the
    // start of that record.
    QByteArray records(qsizetype(index.size()) * NumberRecord::kLength, '\0');
    for (size_t i = 0; i < index.size(); ++i)
        RecordBytes::SetInt16(records, int(i) * NumberRecord::kLength, qint16(index[i]));
    return db.ReplaceDataFile(handle, records);
}

} // namespace

QString TitleIndex::TitleLine(const ChantRecord &song)
{
    QString line = song.DisplayTitle();
    // A short title is padded to 10 characters so that the author never enters the 10-character
    // key that RebuildTitleOrder reads. A longer title is not cut here.
    if (line.size() < 10)
        line = RecordBytes::Fit(line, 10);
    if (!song.Auteur1.isEmpty())
        line += QStringLiteral(" (") + song.Auteur1 + u')';
    // Every line ends up kTitleLineLength characters long, which matches the space reserved in
    // RebuildTitleIndex.
    return RecordBytes::Fit(line, kTitleLineLength);
}

FileResult TitleIndex::RebuildTitleIndex(Database &db)
{
    using Layout = ChantRecord::Layout;
    BusyScope busy(db.progress());
    const RecordArray<DataFile::Cht> songs(db);
    // An unreadable song file returns before KVL-TIT is touched, so the old index stays.
    if (!songs.IsReadable())
        return FileResult::CannotRead(db.PathOf(DataFile::Cht));
    QByteArray lines;
    lines.reserve(songs.Count() * kTitleLineLength);
    for (qint64 i = 1; i <= songs.Count(); ++i) {
        const QByteArrayView record = songs.Bytes(i);
        // Only the three fields of the title line are decoded.
        ChantRecord song;
        song.Titre1 = ChantRecord::FieldText(record, Layout::Titre1);
        song.Titre1Trdn = ChantRecord::FieldText(record, Layout::Titre1Trdn);
        song.Auteur1 = ChantRecord::FieldText(record, Layout::Auteur1);
        lines.append(Cp1252::encode(TitleLine(song)));
    }
    // If KVL-TIT was closed by the replacement, it is reopened so that it is left open for the
    // title order and the searches that read it.
    FileResult result = db.ReplaceDataFile(DataFile::Tit, lines);
    if (!db.File(DataFile::Tit))
        db.OpenDataFile(DataFile::Tit);
    return result;
}

FileResult TitleIndex::RebuildTitleOrder(Database &db, bool needed)
{
    // Returns an empty result and touches no file.
    if (!needed)
        return {};
    BusyScope busy(db.progress());
    const RecordArray<DataFile::Tit> lines(db);
    if (!lines.IsReadable())
        return FileResult::CannotRead(db.PathOf(DataFile::Tit));
    std::vector<SortKey> keys(lines.Count());
    for (qint64 i = 1; i <= lines.Count(); ++i)
        CopyInto(keys[i - 1], 0, Cp1252::decode(lines.Bytes(i).first(10)), 10);
    return WriteOrder(db, DataFile::Ocht, std::move(keys));
}

FileResult TitleIndex::RebuildKeyOrder(Database &db, bool needed)
{
    if (!needed)
        return {};
    using Layout = ChantRecord::Layout;
    BusyScope busy(db.progress());
    const RecordArray<DataFile::Cht> songs(db);
    if (!songs.IsReadable())
        return FileResult::CannotRead(db.PathOf(DataFile::Cht));
    std::vector<SortKey> keys(songs.Count());
    for (qint64 i = 1; i <= songs.Count(); ++i) {
        const QByteArrayView record = songs.Bytes(i);
        // The title field as stored: the translated one when it is not blank.
        const QString translated
            = Cp1252::decode(ChantRecord::FieldBytes(record, Layout::Titre1Trdn));
        // A translated title made only of blanks counts as missing, and the original title is used
        // instead.
        const QString title = RecordBytes::RightTrimmed(translated).isEmpty()
            ? Cp1252::decode(ChantRecord::FieldBytes(record, Layout::Titre1))
            : translated;
        const QByteArrayView key = ChantRecord::FieldBytes(record, Layout::Cle).first(5);
        // Characters 1 to 5 of the key are the first five key bytes upper-cased, and characters 6
        // to 10 are the first five title characters. Songs sort by key first, then by the start of
        // the title.
        CopyInto(keys[i - 1], 0, AnsiCase::upper(Cp1252::decode(key)), 5);
        CopyInto(keys[i - 1], 5, title, 5);
    }
    return WriteOrder(db, DataFile::Ocle, std::move(keys));
}
