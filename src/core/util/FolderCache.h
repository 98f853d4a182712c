#pragma once

#include <QHash>
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

// What the program knows of the folders and files it reads again and again, so that reading
// every song of a large database stays linear: the listing of a folder (to find a name whatever
// its case), and the sections of a text store. Each entry carries the stamp of what it was read
// from (a folder's modification time, a file's size and modification time) and is read again
// when someone else changed it. The program tells the cache of its own changes (OwnChange), which
// keep a listing valid instead of making it read again.
//
// One cache belongs to one session (through its Folders); nothing here is shared between runs.
class FolderCache
{
public:
    // Where a section of a file starts and ends, in bytes.
    struct Range
    {
        qint64 begin;
        qint64 end;
    };
    using Sections = QHash<QString, Range>;
    using SectionReader = std::function<std::optional<Sections>(const QString &path)>;

    // dir + "/" + the existing entry of dir whose name equals name ignoring case (windows-1252
    // upper case), or dir + "/" + name when there is none.
    QString Child(const QString &dir, const QString &name);
    // Resolves each "/"-separated part of relative below base in turn.
    QString Resolve(const QString &base, const QString &relative);
    // Creates the folder dir/name unless a case variant exists; returns the folder's path.
    QString MakeChildFolder(const QString &dir, const QString &name);

    // The sections of the file at path, read by read when not known or when the file changed
    // (always when reread); nothing when the file is missing or cannot be read.
    const Sections *SectionsOf(const QString &path, const SectionReader &read, bool reread);
    // Forgets what is known of one file (its writer replaced it) or of everything.
    void ForgetFile(const QString &path);
    void ForgetAll();

    // Wraps a change the program makes inside one folder: files it creates, deletes or renames
    // there are named with Added and Removed. When the folder's listing was current before the
    // change, it is brought up to date and stays current after it.
    class OwnChange
    {
    public:
        OwnChange(FolderCache &cache, const QString &folder);
        ~OwnChange();
        OwnChange(const OwnChange &) = delete;
        OwnChange &operator=(const OwnChange &) = delete;

        void Added(const QString &name);
        void Removed(const QString &name);

    private:
        FolderCache &m_cache;
        QString m_folder;
        bool m_wasCurrent;
        QStringList m_added;
        QStringList m_removed;
    };

private:
    struct Listing
    {
        std::filesystem::file_time_type stamp;
        // Upper-cased name -> the name on disk, for the names not written in upper case: the
        // program writes lyrics files in upper case, so a text folder's listing stays small.
        QHash<QString, QString> oddNames;
    };
    struct FileStamp
    {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const FileStamp &) const = default;
    };
    struct FileSections
    {
        FileStamp stamp;
        Sections sections;
    };

    static std::optional<std::filesystem::file_time_type> FolderStamp(const QString &folder);
    static std::optional<FileStamp> StampOfFile(const QString &path);
    const Listing *CurrentListing(const QString &folder);

    QHash<QString, Listing> m_listings;
    QHash<QString, FileSections> m_files;
};
