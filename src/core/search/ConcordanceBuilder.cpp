/*
 * Builds the whole concordance in memory and writes it with one call at the end, so a failure part
 * way writes nothing. Run resets the per-song written flags and the output buffer. LooseFiles then
 * fills the name-to-song map while copying loose files, and Store walks each text store with that
 * map; each step runs only while the result is still Ok. AppendHeader both emits the "$$" line and
 * sets the song's flag, which keeps a later phase from copying that song again. Each phase sets
 * m_shown to -1, so its progress is shown afresh.
 */
#include "search/ConcordanceBuilder.h"

#include "lyrics/LyricsFiles.h"
#include "lyrics/LyricsReader.h"
#include "lyrics/TextStore.h"
#include "records/ChantRecord.h"
#include "records/Database.h"
#include "records/RecordArray.h"
#include "search/ConcordanceFile.h"
#include "settings/Folders.h"
#include "util/AnsiCase.h"
#include "util/Cp1252.h"
#include "util/FolderCache.h"
#include "util/NumberText.h"
#include "util/Progress.h"
#include "util/TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

// Trims only space bytes, not tabs, from both ends: "  ab " gives "ab", and an all-blank line
// gives an empty view.
QByteArrayView TrimBlanks(QByteArrayView line)
{
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && line[begin] == ' ')
        ++begin;
    while (end > begin && line[end - 1] == ' ')
        --end;
    return line.sliced(begin, end - begin);
}

// Copies just the series letter and text number out of a raw song record; every other field keeps
// its default.
ChantRecord TextFileFields(QByteArrayView record)
{
    ChantRecord song;
    song.SeriesLetter = ChantRecord::FieldText(record, ChantRecord::Layout::SeriesLetter);
    song.TextNumber = ChantRecord::FieldNumber(record, ChantRecord::Layout::TextNumber);
    return song;
}

// A user song's text is only ever read from the user's store, any other only from the two
// others: a section elsewhere is a text no reader shows.
bool ReadersLookIn(const char *store, const QString &name)
{
    // A name starting with "PRS" is a user text; it matches when that agrees with whether store is
    // the user store, compared by string content rather than by pointer.
    const bool userText = name.startsWith(QStringLiteral("PRS"));
    return userText == (qstrcmp(store, TextStore::kUserStore) == 0);
}

// The files of the text folder by upper-case name, read once instead of one look-up per song.
// Of two case variants, the upper-case one is the file the readers find first.
QHash<QString, QString> LooseFilesOf(const QString &folder)
{
    QHash<QString, QString> files;
    std::error_code error;
    // Errors end the walk instead of throwing: a missing or unreadable folder yields an empty map,
    // so every song then falls through to the stores.
    std::filesystem::directory_iterator entry(
        std::filesystem::path(folder.toStdU16String()), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code typeError;
        // An entry whose type cannot be read is treated as not a regular file and skipped.
        if (!entry->is_regular_file(typeError))
            continue;
        const QString name = QString::fromStdU16String(entry->path().filename().u16string());
        const QString upper = AnsiCase::upper(name);
        // The first spelling seen is kept unless the exact upper-case spelling turns up, which
        // always replaces it: "prg1.txt" and "PRG1.TXT" keep the latter in either listing order.
        if (!files.contains(upper) || name == upper)
            files.insert(upper, folder + u'/' + name);
    }
    return files;
}

} // namespace

ConcordanceBuilder::ConcordanceBuilder(Database &db, Progress &progress)
    : writeFile(TextFile::WriteBytes)
    , m_db(db)
    , m_progress(progress)
{ }

FileResult ConcordanceBuilder::RebuildConcordance(Database &db, Progress &progress)
{
    return ConcordanceBuilder(db, progress).Run();
}

FileResult ConcordanceBuilder::Run()
{
    m_songCount = m_db.Counts().SongCount;
    // One flag per song number plus index 0, so song n uses slot n directly; a negative count
    // gives a single unused slot.
    m_written.assign(size_t(std::max(0, m_songCount)) + 1, false);
    m_out.clear();
    m_progress.SetBusy(true);
    SongsByName byName;
    FileResult result = LooseFiles(byName);
    // The stores are read in this fixed order, and the first failure skips the rest, so the result
    // names the first file that failed.
    for (const char *store :
        { TextStore::kLocalStore, TextStore::kPublisherStore, TextStore::kUserStore }) {
        if (result.Ok())
            result = Store(store, byName);
    }
    if (result.Ok()) {
        const QString path = ConcordanceFile::Path(m_db.folders());
        const QFileInfo file(path);
        // The folder cache is told of the file only when the write succeeds.
        FolderCache::OwnChange change(m_db.folders().Cache(), file.path());
        if (writeFile(path, m_out))
            change.Added(file.fileName());
        else
            result = FileResult::CannotWrite(path);
    }
    // Buffer and flags are released on every path, success or failure, and progress goes back to
    // 0.
    m_out.clear();
    m_written.clear();
    m_progress.Show(0);
    m_progress.SetBusy(false);
    return result;
}

FileResult ConcordanceBuilder::LooseFiles(SongsByName &byName)
{
    const RecordArray<DataFile::Cht> songs(m_db);
    const RecordArray<DataFile::Ocht> order(m_db);
    // Both the song file and the order file must be readable before anything is written.
    if (!songs.IsReadable())
        return FileResult::CannotRead(m_db.PathOf(DataFile::Cht));
    if (!order.IsReadable())
        return FileResult::CannotRead(m_db.PathOf(DataFile::Ocht));
    const Folders &folders = m_db.folders();
    const qint64 count = std::min<qint64>(songs.Count(), m_songCount);
    // Walking from the last song down lets insert replace later songs with earlier ones, so each
    // name maps to its lowest-numbered song: songs 3 and 7 sharing PRG12.TXT map it to 3.
    for (qint64 n = count; n >= 1; --n)
        byName.insert(TextStore::SectionName(
                          LyricsFiles::LyricsFilePath(folders, TextFileFields(songs.Bytes(n)))),
            int(n));
    const QHash<QString, QString> loose = LooseFilesOf(folders.TextFolder());
    m_shown = -1;
    const qint64 positions = std::min<qint64>(order.Count(), m_songCount);
    for (qint64 i = 1; i <= positions; ++i) {
        ShowProgress(i);
        const int song = order.At(i).Number;
        // A stale order file may name a song twice or none at all.
        if (song < 1 || song > count || m_written[size_t(song)])
            continue;
        const QString path
            = LyricsFiles::LyricsFilePath(folders, TextFileFields(songs.Bytes(song)));
        // The file name is the part after the last backslash, upper-cased to match the keys of
        // LooseFilesOf; with no backslash, lastIndexOf gives -1 and the whole path is used.
        const QString name = AnsiCase::upper(QStringView(path).mid(path.lastIndexOf(u'\\') + 1));
        // A name TextStore rejects is never looked up, so such a song's text can come only from a
        // store.
        const QString local = TextStore::IsSafeFileName(name) ? loose.value(name) : QString();
        if (local.isEmpty())
            continue;
        const QFileInfo file(local);
        // A zero-byte file writes no section and goes to DeleteIfEmpty; the song stays unwritten,
        // so a store can still supply it.
        if (file.size() == 0) {
            LyricsFiles::DeleteIfEmpty(folders, path);
            continue;
        }
        const std::optional<QStringList> lines = TextFile::ReadLines(local);
        // An unreadable file is skipped the same way, leaving the song to the stores.
        if (!lines)
            continue;
        SongLyrics lyrics;
        LyricsReader::SplitCopyrightBlock(*lines, lyrics);
        // The header is written only after the file was read, so a failed read never leaves a
        // header without its lines.
        AppendHeader(song);
        for (const QString &line : lyrics.lines)
            AppendLine(Cp1252::encode(line));
    }
    return {};
}

FileResult ConcordanceBuilder::Store(const char *store, const SongsByName &byName)
{
    const QString path = TextStore::PathOf(m_db.folders(), store);
    QFile file(path);
    // A missing store is not an error; it adds nothing.
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::CannotRead(path);
    // Mapping spares a copy of the whole store; a file system without mapping is read instead.
    const qint64 size = file.size();
    uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    const QByteArray read = mapped ? QByteArray() : file.readAll();
    // A read error counts only when the file was not mapped.
    if (file.error() != QFileDevice::NoError && !mapped)
        return FileResult::CannotRead(path);
    const QByteArrayView bytes = mapped ? QByteArrayView(mapped, size) : QByteArrayView(read);
    // Room for the whole store at once, since most of it may be copied.
    m_out.reserve(m_out.size() + bytes.size());
    m_shown = -1;
    qint64 headers = 0;
    bool copying = false;
    // Lines before the first header are dropped, since copying starts false.
    TextStore::ForEachLine(bytes, [&](QByteArrayView line) {
        if (!TextStore::IsHeader(line)) {
            if (copying)
                AppendLine(line);
            return;
        }
        ShowProgress(++headers);
        const QString name = TextStore::SectionName(Cp1252::decode(line));
        // A header counts only in the store its readers look in and only when its name maps to a
        // song; any other header stops copying until the next one.
        const int song = ReadersLookIn(store, name) ? byName.value(name, 0) : 0;
        // A song already written from a loose file or an earlier store is skipped along with all
        // its lines.
        copying = song > 0 && !m_written[size_t(song)];
        if (copying)
            AppendHeader(song);
    });
    // Unmapping waits until the walk ends, because each line view points into the mapped bytes.
    if (mapped)
        file.unmap(mapped);
    return {};
}

void ConcordanceBuilder::AppendHeader(int song)
{
    // Marking here, where every header is written, is what keeps each song to one section.
    m_written[size_t(song)] = true;
    m_out.append("$$", 2);
    m_out.append(NumberText::Plain(song).toLatin1());
    m_out.append("\r\n", 2);
}

void ConcordanceBuilder::AppendLine(QByteArrayView line)
{
    // Every line ends in CR LF, whatever line end its source had.
    m_out.append(TrimBlanks(line));
    m_out.append("\r\n", 2);
}

void ConcordanceBuilder::ShowProgress(qint64 done)
{
    // With no songs there is no scale, so nothing is shown.
    if (m_songCount <= 0)
        return;
    // done is scaled to SongCount and capped at 100, so 150 of 120 songs shows 100; Show is called
    // only when the percent changes.
    const int percent = int(std::min<qint64>(100, done * 100 / m_songCount));
    if (percent != m_shown) {
        m_shown = percent;
        m_progress.Show(percent);
    }
}
