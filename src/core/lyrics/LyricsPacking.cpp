/*
 * Packs loose lyrics files into the user and local text stores. Run rebuilds the title order,
 * lists the text folder's files into m_loose once, then runs PackStore for the user store and,
 * only if that succeeded, for the local store. PackStore reads the old store, picks the first
 * usable section of each name, unpacks sections that belong to no song of this store, composes the
 * new store from loose files and old sections, writes it when it differs, and only then deletes
 * the packed loose files. m_loose is shared by all steps: unpacking adds files and deletion
 * removes them, so the second store sees what the first left.
 */
#include "lyrics/LyricsPacking.h"

#include "indexes/TitleIndex.h"
#include "lyrics/LyricsFiles.h"
#include "records/ChantRecord.h"
#include "records/Database.h"
#include "records/RecordArray.h"
#include "settings/Folders.h"
#include "util/AnsiCase.h"
#include "util/Cp1252.h"
#include "util/FolderCache.h"
#include "util/Progress.h"
#include "util/SafeSave.h"
#include "util/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <filesystem>
#include <system_error>

namespace {

// The whole file; empty for a missing file, nothing for one that exists but cannot be read.
std::optional<QByteArray> ReadWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? std::nullopt : std::optional<QByteArray>(QByteArray());
    QByteArray bytes = file.readAll();
    // A read error after a successful open also counts as unreadable.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

void AppendSection(QByteArray &store, QByteArrayView header, QByteArrayView lines)
{
    store.append(header);
    store.append("\r\n", 2);
    TextStore::AppendLines(store, lines);
}

bool IsEmpty(const TextStore::Section &section)
{
    // A section with no bytes between its header and the next one.
    return section.end == section.begin;
}

} // namespace

LyricsPacking::LyricsPacking(Database &db, Progress &progress)
    : writeStore(TextFile::WriteBytes)
    , m_db(db)
    , m_progress(progress)
{ }

PackingResult LyricsPacking::Textes_En_1_Fichier(Database &db)
{
    return LyricsPacking(db, db.progress()).Run();
}

PackingResult LyricsPacking::Run()
{
    // Without a current title order the songs' texts could not be told from the others.
    const FileResult order = TitleIndex::RebuildTitleOrder(m_db, true);
    if (!order.Ok())
        return { false, QStringLiteral("Gain de place impossible.\n") + order.Message() };
    m_progress.SetBusy(true);
    m_progress.Show(0);
    ListLooseFiles();
    PackingResult result = PackStore(TextStore::kUserStore, true, 25, 50);
    if (result.ok)
        result = PackStore(TextStore::kLocalStore, false, 75, 100);
    // The progress is hidden and the busy state cleared whatever the result.
    m_progress.Hide();
    m_progress.SetBusy(false);
    return result;
}

void LyricsPacking::ListLooseFiles()
{
    m_textFolder = m_db.folders().TextFolder();
    m_loose.clear();
    std::error_code error;
    std::filesystem::directory_iterator entry(
        std::filesystem::path(m_textFolder.toStdU16String()), error);
    // The error_code forms keep an unreadable folder from throwing: the listing just stops,
    // leaving m_loose empty or partial.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code sizeError;
        // Other entries are skipped, including any whose type cannot be read.
        if (!entry->is_regular_file(sizeError))
            continue;
        const QString name = QString::fromStdU16String(entry->path().filename().u16string());
        const QString upper = AnsiCase::upper(name);
        // Of two case variants, the upper-case one is the file readers find first.
        if (m_loose.contains(upper) && name != upper)
            continue;
        const auto size = entry->file_size(sizeError);
        // A size that cannot be read is recorded as 0, the same as an empty file.
        m_loose.insert(upper, { m_textFolder + u'/' + name, sizeError ? 0 : qint64(size) });
    }
}

std::optional<std::vector<LyricsPacking::SongFile>> LyricsPacking::SongsInTitleOrder(bool userSongs)
{
    using Layout = ChantRecord::Layout;
    const RecordArray<DataFile::Ocht> order(m_db);
    const RecordArray<DataFile::Cht> songs(m_db);
    if (!order.IsReadable() || !songs.IsReadable())
        return std::nullopt;
    std::vector<SongFile> files;
    for (qint64 i = 1; i <= order.Count(); ++i) {
        const int number = order.At(i).Number;
        // Order entries naming no song record are skipped.
        if (number < 1 || number > songs.Count())
            continue;
        const QByteArrayView record = songs.Bytes(number);
        ChantRecord song;
        // Only the two fields the lyrics path needs are read from the raw record.
        song.SeriesLetter = ChantRecord::FieldText(record, Layout::SeriesLetter);
        song.TextNumber = ChantRecord::FieldNumber(record, Layout::TextNumber);
        if (song.IsUserSong() != userSongs)
            continue;
        const QString path = LyricsFiles::LyricsFilePath(m_db.folders(), song);
        // Keyed by the section name of the logical path, such as "PRG12.TXT".
        files.push_back({ TextStore::SectionName(path), path });
    }
    return files;
}

PackingResult LyricsPacking::PackStore(const char *store, bool userSongs, int unpacked, int packed)
{
    const QString storePath = TextStore::PathOf(m_db.folders(), store);
    std::optional<QByteArray> oldBytes = ReadWhole(storePath);
    if (!oldBytes)
        return Failure(QStringLiteral("impossible de lire "), storePath);
    const TextStore old(std::move(*oldBytes));
    FirstSections first;
    for (const TextStore::Section &section : old.Sections()) {
        // For each name this keeps the first non-empty section, or the first one if all are empty:
        // sections A (empty), A (text 1), A (text 2) keep A (text 1). The pointers point into old,
        // which lives until PackStore returns.
        const TextStore::Section *&known = first[section.name];
        if (!known || IsEmpty(*known))
            known = &section;
    }
    const std::optional<std::vector<SongFile>> songs = SongsInTitleOrder(userSongs);
    if (!songs)
        return Failure(QStringLiteral("impossible de lire "), m_db.PathOf(DataFile::Cht));

    // Sections that could not be written out come back here and are appended at the end of the new
    // store, so they are not lost.
    const QByteArray kept = UnpackOtherSections(old, first, *songs);
    m_progress.Show(unpacked);
    if (!Proceed(store, PackingStep::SectionsUnpacked))
        return { false, {} };

    QString unreadable;
    std::optional<Composed> composed = Compose(old, first, *songs, unreadable);
    if (!composed)
        return Failure(QStringLiteral("impossible de lire "), unreadable);
    composed->bytes.append(kept);
    // An unchanged store is not rewritten, for example when nothing was loose and no section had
    // to stay.
    if (composed->bytes != old.Bytes()) {
        const bool written = writeStore(storePath, composed->bytes);
        // The cache forgets the store whether or not the write succeeded.
        m_db.folders().Cache().ForgetFile(storePath);
        if (!written)
            return Failure(QStringLiteral("impossible d'écrire "), storePath);
    }
    if (!Proceed(store, PackingStep::StoreWritten))
        return { false, {} };

    DeleteLooseFiles(composed->looseToDelete);
    m_progress.Show(packed);
    if (!Proceed(store, PackingStep::LooseFilesDeleted))
        return { false, {} };
    return {};
}

QByteArray LyricsPacking::UnpackOtherSections(
    const TextStore &old, const FirstSections &first, const std::vector<SongFile> &songs)
{
    // This store's songs are composed in step 2, so their sections are never unpacked.
    QSet<QString> packedHere;
    for (const SongFile &song : songs)
        packedHere.insert(song.name);
    QByteArray kept;
    FolderCache::OwnChange change(m_db.folders().Cache(), m_textFolder);
    for (const TextStore::Section &section : old.Sections()) {
        // Store content chooses no folder: only a plain "PR…TXT" name, into the text folder.
        if (!TextStore::IsSafeFileName(section.name) || packedHere.contains(section.name)
            || first.value(section.name) != &section || IsEmpty(section))
            continue;
        LooseFile &loose = m_loose[section.name];
        if (loose.size > 0)
            continue; // the loose file wins
        if (loose.path.isEmpty())
            loose.path = m_textFolder + u'/' + section.name;
        QByteArray lines;
        TextStore::AppendLines(lines, old.Content(section));
        if (TextFile::WriteBytes(loose.path, lines)) {
            // m_loose now records the file with its size, so later steps treat it as a loose file
            // with content.
            loose.size = lines.size();
            change.Added(QFileInfo(loose.path).fileName());
        } else
            AppendSection(kept, section.header, lines); // not lost: it stays in the store
    }
    return kept;
}

std::optional<LyricsPacking::Composed> LyricsPacking::Compose(const TextStore &old,
    const FirstSections &first, const std::vector<SongFile> &songs, QString &unreadable)
{
    Composed composed;
    composed.bytes.reserve(old.Bytes().size());
    QSet<QString> done;
    for (const SongFile &song : songs) {
        if (done.contains(song.name))
            continue; // two songs sharing one file: packed once
        done.insert(song.name);
        // The header is "$$" followed by the logical path.
        const QByteArray header = QByteArrayLiteral("$$") + Cp1252::encode(song.path);
        const LooseFile loose = m_loose.value(song.name);
        QByteArray text;
        if (loose.size > 0) {
            std::optional<QByteArray> bytes = ReadWhole(loose.path);
            if (!bytes) {
                unreadable = loose.path;
                // One unreadable loose file stops the whole composition before anything is
                // written.
                return std::nullopt;
            }
            text = std::move(*bytes);
        }
        if (TextStore::HasHeaderLine(text))
            continue; // a "$$" line would split the section: the text stays loose
        if (!loose.path.isEmpty())
            composed.looseToDelete.append(loose.path);
        // Non-empty loose text wins; otherwise the old first section; with neither, the song gets
        // no section.
        if (!text.isEmpty()) {
            AppendSection(composed.bytes, header, text);
        } else if (const TextStore::Section *section = first.value(song.name);
                   section && !IsEmpty(*section)) {
            AppendSection(composed.bytes, header, old.Content(*section));
        }
    }
    return composed;
}

void LyricsPacking::DeleteLooseFiles(const QStringList &paths)
{
    FolderCache::OwnChange change(m_db.folders().Cache(), m_textFolder);
    for (const QString &path : paths) {
        const QString name = QFileInfo(path).fileName();
        // A file already gone counts as removed; one that cannot be removed stays in m_loose and
        // in the cache.
        if (SafeSave::Remove(path) || !QFileInfo::exists(path)) {
            m_loose.remove(AnsiCase::upper(name));
            change.Removed(name);
        }
    }
}

bool LyricsPacking::Proceed(const char *store, PackingStep step) const
{
    // With no proceed set, every step goes on.
    return !proceed || proceed(store, step);
}

PackingResult LyricsPacking::Failure(const QString &what, const QString &path)
{
    return { false,
        QStringLiteral("Gain de place interrompu : ") + what + QFileInfo(path).fileName()
            + QStringLiteral(". Aucun texte n'a été perdu.") };
}
