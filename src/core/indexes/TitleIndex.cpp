#include "indexes/TitleIndex.h"

#include "indexes/GapSort.h"
#include "records/ChantRecord.h"
#include "records/Database.h"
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
    quint64 first = 0; // characters 1-4
    quint64 second = 0; // characters 5-8
    quint32 third = 0; // characters 9-10

    void Set(int at, char16_t c)
    {
        if (at < 4)
            first |= quint64(c) << (16 * (3 - at));
        else if (at < 8)
            second |= quint64(c) << (16 * (7 - at));
        else
            third |= quint32(c) << (16 * (9 - at));
    }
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
    explicit BusyScope(Progress &progress)
        : m_progress(progress)
    {
        m_progress.SetBusy(true);
    }
    ~BusyScope() { m_progress.SetBusy(false); }

private:
    Progress &m_progress;
};

void CopyInto(SortKey &key, int at, QStringView text, int count)
{
    for (int i = 0; i < count; ++i)
        key.Set(at + i, i < text.size() ? text[i].unicode() : u' ');
}

// Sorts the keys and writes the song numbers in sorted order as the order file's records.
void WriteOrder(Database &db, DataFile handle, std::vector<SortKey> keys)
{
    std::vector<int> index(keys.size());
    for (size_t i = 0; i < index.size(); ++i)
        index[i] = int(i) + 1;
    GapSort(keys, index);
    QByteArray records(qsizetype(index.size()) * 2, '\0');
    for (size_t i = 0; i < index.size(); ++i)
        RecordBytes::SetInt16(records, int(i) * 2, qint16(index[i]));
    db.OpenDataFile(handle);
    db.File(handle)->ReplaceAll(records);
    db.CloseDataFile(handle);
}

// The whole song records of the open song file, SongCount of them at most.
QByteArray SongRecords(Database &db)
{
    QByteArray all = db.ReadAllRecords(DataFile::Cht);
    all.truncate(qsizetype(db.Counts().SongCount) * ChantRecord::kLength);
    return all;
}

} // namespace

QString TitleIndex::TitleLine(const ChantRecord &song)
{
    QString line = song.DisplayTitle();
    if (line.size() < 10)
        line = RecordBytes::Fit(line, 10);
    if (!song.Auteur1.isEmpty())
        line += QStringLiteral(" (") + song.Auteur1 + u')';
    return RecordBytes::Fit(line, kTitleLineLength);
}

void TitleIndex::RebuildTitleIndex(Database &db)
{
    BusyScope busy(db.progress());
    const QByteArray songs = SongRecords(db);
    const int count = int(songs.size() / ChantRecord::kLength);
    QByteArray lines;
    lines.reserve(qsizetype(count) * kTitleLineLength);
    for (int i = 0; i < count; ++i) {
        const auto view = QByteArrayView(songs).sliced(
            qsizetype(i) * ChantRecord::kLength, ChantRecord::kLength);
        // Only the three fields of the title line are decoded.
        ChantRecord song;
        song.Titre1 = RecordBytes::Text(view, 0, 38);
        song.Titre1Trdn = RecordBytes::Text(view, 76, 38);
        song.Auteur1 = RecordBytes::Text(view, 152, 27);
        lines.append(Cp1252::encode(TitleLine(song)));
    }
    db.DeleteDataFile(DataFile::Tit);
    db.OpenDataFile(DataFile::Tit);
    db.File(DataFile::Tit)->ReplaceAll(lines);
}

void TitleIndex::RebuildTitleOrder(Database &db, bool needed)
{
    if (!needed)
        return;
    BusyScope busy(db.progress());
    const bool wasOpen = db.File(DataFile::Tit) != nullptr;
    if (!wasOpen)
        db.OpenDataFile(DataFile::Tit);
    const QByteArray lines = db.File(DataFile::Tit)->ReadAll();
    if (!wasOpen)
        db.CloseDataFile(DataFile::Tit);
    const qsizetype count = std::min<qsizetype>(db.Counts().SongCount, lines.size() / 65);
    std::vector<SortKey> keys(count);
    for (qsizetype i = 0; i < count; ++i)
        CopyInto(keys[i], 0, Cp1252::decode(QByteArrayView(lines).sliced(i * 65, 10)), 10);
    WriteOrder(db, DataFile::Ocht, std::move(keys));
}

void TitleIndex::RebuildKeyOrder(Database &db, bool needed)
{
    if (!needed)
        return;
    BusyScope busy(db.progress());
    const QByteArray songs = SongRecords(db);
    const qsizetype count = songs.size() / ChantRecord::kLength;
    std::vector<SortKey> keys(count);
    for (qsizetype i = 0; i < count; ++i) {
        const auto record
            = QByteArrayView(songs).sliced(i * ChantRecord::kLength, ChantRecord::kLength);
        // The title field as stored: the translated one when it is not blank.
        const QString translated = Cp1252::decode(record.sliced(76, 38));
        const QString title = RecordBytes::RightTrimmed(translated).isEmpty()
            ? Cp1252::decode(record.sliced(0, 38))
            : translated;
        CopyInto(keys[i], 0, AnsiCase::upper(Cp1252::decode(record.sliced(260, 5))), 5);
        CopyInto(keys[i], 5, title, 5);
    }
    WriteOrder(db, DataFile::Ocle, std::move(keys));
}
