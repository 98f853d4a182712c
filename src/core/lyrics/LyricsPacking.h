#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include "lyrics/TextStore.h"

#include <functional>
#include <optional>
#include <vector>

class Database;
class Progress;

struct PackingResult
{
    bool ok = true;
    // French, for the message box, when the packing had to stop.
    QString message;
};

// Where a packing can be cut short on purpose, as a crash would cut it.
enum class PackingStep { SectionsUnpacked, StoreWritten, LooseFilesDeleted };

// "Gagner de l'espace disque", also the first step of every backup: moves every non-empty loose
// lyrics file of the text folder into the local stores, in title order (user songs into
// KVL-2CPR, the others into KVL-1CPR), and deletes the loose files. The publisher's KVG-CPR is
// never changed.
//
// Nothing may be lost if the packing is cut short (crash, full disk). For each store:
//  1. sections of the old store that belong to no song packed into it are unpacked into the
//     text folder, where their loose file is missing or empty, and written to disk;
//  2. the new store is composed: for each song, its loose file when it has content (an edited
//     text wins), otherwise the first non-empty section of its name in the old store;
//  3. the new store replaces the old one atomically and reaches the disk;
//  4. only then are the songs' loose files deleted.
// A section unpacks only into the text folder, under the plain "PR…TXT" name its header gives
// after "\PR", whatever folder the header names; a header without such a name is discarded, as
// are lines before the first header and later sections of a name.
class LyricsPacking
{
public:
    LyricsPacking(Database &db, Progress &progress);

    // Progress 0, 25 (user store unpacked), 50, 75 (local store unpacked), 100.
    PackingResult Run();
    static PackingResult Textes_En_1_Fichier(Database &db);

    // Seams for tests that play a full disk (writeStore fails) or a crash (proceed answers
    // false: the packing stops right there, as if the program had died).
    std::function<bool(const QString &path, const QByteArray &bytes)> writeStore;
    std::function<bool(const char *store, PackingStep step)> proceed;

private:
    struct LooseFile
    {
        QString path;
        qint64 size = 0;
    };
    struct SongFile
    {
        QString name; // "PRG12.TXT"
        QString path; // logical, for the header
    };
    struct Composed
    {
        QByteArray bytes;
        QStringList looseToDelete;
    };
    using FirstSections = QHash<QString, const TextStore::Section *>;

    void ListLooseFiles();
    // Nothing when the title order or the song file cannot be read.
    std::optional<std::vector<SongFile>> SongsInTitleOrder(bool userSongs);
    PackingResult PackStore(const char *store, bool userSongs, int unpacked, int packed);
    // Step 1; returns the sections that could not be written out, to keep them in the store.
    QByteArray UnpackOtherSections(
        const TextStore &old, const FirstSections &first, const std::vector<SongFile> &songs);
    // Step 2; nothing when a loose file cannot be read.
    std::optional<Composed> Compose(const TextStore &old, const FirstSections &first,
        const std::vector<SongFile> &songs, QString &unreadable);
    void DeleteLooseFiles(const QStringList &paths);
    bool Proceed(const char *store, PackingStep step) const;
    static PackingResult Failure(const QString &what, const QString &path);

    Database &m_db;
    Progress &m_progress;
    QString m_textFolder;
    QHash<QString, LooseFile> m_loose; // by upper-case name
};
