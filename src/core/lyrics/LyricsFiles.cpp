/*
 * Maps a song's logical lyrics path to its file on this machine and restores that file from a text
 * store when it is missing. LocalFile is the gate every other method goes through: it refuses a
 * name that fails TextStore::IsSafeFileName and a folder Folders cannot map. EnsureLyricsFile and
 * RestoreFile create missing files, WriteLyricsFile replaces one and DeleteIfEmpty removes a
 * zero-length one. Each wraps its change in a FolderCache::OwnChange and reports the added or
 * removed name to it.
 */
#include "lyrics/LyricsFiles.h"

#include "lyrics/StoreIndex.h"
#include "lyrics/TextStore.h"
#include "records/ChantRecord.h"
#include "settings/Folders.h"
#include "util/AnsiCase.h"
#include "util/FolderCache.h"
#include "util/NumberText.h"
#include "util/SafeSave.h"
#include "util/TextFile.h"

#include <QFileInfo>

QString LyricsFiles::LyricsFilePath(const Folders &folders, const ChantRecord &song)
{
    return folders.LogicalTextFolder() + QStringLiteral("\\PR") + song.SeriesLetter
        + NumberText::Hashes(song.TextNumber) + QStringLiteral(".TXT");
}

QString LyricsFiles::LocalFile(const Folders &folders, const QString &path)
{
    // The name comes from a song record: it must stay a plain file name of the folder.
    const qsizetype cut = path.lastIndexOf(u'\\');
    // The name is upper-cased before the safe-name test.
    const QString name = AnsiCase::upper(QStringView(path).mid(cut + 1));
    if (cut < 0 || !TextStore::IsSafeFileName(name))
        return {};
    const QString folder = folders.ToLocal(path.left(cut));
    // Cache().Child finds the name whatever its case on disk; an unmapped folder gives an empty
    // result.
    return folder.isEmpty() ? QString() : folders.Cache().Child(folder, name);
}

QString LyricsFiles::EnsureLyricsFile(const Folders &folders, QString &path, QByteArray *unwritten)
{
    // Upper-cased in place, so the caller's copy changes too.
    path = AnsiCase::upper(path);
    const QString name = TextStore::SectionName(path);
    const QString local = LocalFile(folders, path);
    // An existing file, even an empty one, is returned untouched.
    if (name.isEmpty() || local.isEmpty() || QFileInfo::exists(local))
        return local;
    // A user song's text is only ever looked for in the user's store.
    const bool userSong = path.contains(QStringLiteral("\\PRS"));
    const QList<const char *> stores = userSong
        ? QList<const char *> { TextStore::kUserStore }
        : QList<const char *> { TextStore::kLocalStore, TextStore::kPublisherStore };
    for (const char *store : stores) {
        if (auto lines
            = StoreIndex::FindSection(folders.Cache(), TextStore::PathOf(folders, store), name)) {
            const QFileInfo file(local);
            FolderCache::OwnChange change(folders.Cache(), file.path());
            if (RestoreFile(local, *lines))
                change.Added(file.fileName());
            else if (unwritten && !QFileInfo::exists(local))
                *unwritten = *lines;
            break;
        }
    }
    return local;
}

void LyricsFiles::DeleteIfEmpty(const Folders &folders, const QString &path)
{
    const QString local = LocalFile(folders, path);
    const QFileInfo info(local);
    // Only a regular file of exactly 0 bytes is deleted; a missing or non-empty one is left alone.
    if (local.isEmpty() || !info.isFile() || info.size() != 0)
        return;
    FolderCache::OwnChange change(folders.Cache(), info.path());
    if (SafeSave::Remove(local))
        change.Removed(info.fileName());
}

bool LyricsFiles::WriteLyricsFile(
    const Folders &folders, const QString &path, const QStringList &lines)
{
    const QString local = LocalFile(folders, path);
    if (local.isEmpty())
        return false;
    const QFileInfo file(local);
    FolderCache::OwnChange change(folders.Cache(), file.path());
    change.Added(file.fileName());
    return TextFile::WriteLines(local, lines);
}

bool LyricsFiles::RestoreFile(const QString &localFile, const QByteArray &lines)
{
    // The store keeps the text, so a restored copy needs no flush to disk: it only must never
    // appear half written, where it would win over the store.
    QByteArray bytes;
    bytes.reserve(lines.size() + 2);
    TextStore::AppendLines(bytes, lines);
    // Unsynced, as the comment above explains; the result reports only whether the save succeeded.
    return SafeSave::Save(localFile, bytes, SafeSave::Durability::Unsynced).Ok();
}
