#include "util/FolderCache.h"

#include "util/AnsiCase.h"

#include <QDir>
#include <QFileInfo>

#include <system_error>

namespace {

QString Join(const QString &dir, const QString &name)
{
    return dir.endsWith(u'/') ? dir + name : dir + u'/' + name;
}

std::filesystem::path NativePath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

std::optional<std::filesystem::file_time_type> FolderCache::FolderStamp(const QString &folder)
{
    std::error_code error;
    const auto stamp = std::filesystem::last_write_time(NativePath(folder), error);
    if (error)
        return std::nullopt;
    return stamp;
}

std::optional<FolderCache::FileStamp> FolderCache::StampOfFile(const QString &path)
{
    const std::filesystem::path file = NativePath(path);
    std::error_code error;
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    stamp.modified = std::filesystem::last_write_time(file, error);
    if (error)
        return std::nullopt;
    return stamp;
}

const FolderCache::Listing *FolderCache::CurrentListing(const QString &folder)
{
    const auto stamp = FolderStamp(folder);
    if (!stamp) {
        m_listings.remove(folder);
        return nullptr;
    }
    const auto found = m_listings.constFind(folder);
    if (found != m_listings.constEnd() && found->stamp == *stamp)
        return &*found;
    Listing listing;
    listing.stamp = *stamp;
    std::error_code error;
    std::filesystem::directory_iterator entry(NativePath(folder), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const QString name = QString::fromStdU16String(entry->path().filename().u16string());
        const QString upper = AnsiCase::upper(name);
        if (upper != name)
            listing.oddNames.insert(upper, name);
    }
    return &*m_listings.insert(folder, std::move(listing));
}

QString FolderCache::Child(const QString &dir, const QString &name)
{
    const QString exact = Join(dir, name);
    if (name.isEmpty() || QFileInfo::exists(exact))
        return exact;
    // Names on disk are mostly upper case, as the program writes them: that spelling is tried
    // before the listing.
    const QString upper = AnsiCase::upper(name);
    if (upper != name && QFileInfo::exists(Join(dir, upper)))
        return Join(dir, upper);
    if (const Listing *listing = CurrentListing(dir)) {
        const auto odd = listing->oddNames.constFind(upper);
        // A name the program deleted itself may linger; the disk has the last word.
        if (odd != listing->oddNames.constEnd() && QFileInfo::exists(Join(dir, *odd)))
            return Join(dir, *odd);
    }
    return exact;
}

QString FolderCache::Resolve(const QString &base, const QString &relative)
{
    QString path = base;
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : parts)
        path = Child(path, part);
    return path;
}

QString FolderCache::MakeChildFolder(const QString &dir, const QString &name)
{
    const QString path = Child(dir, name);
    if (!QFileInfo(path).isDir()) {
        OwnChange change(*this, dir);
        if (QDir().mkpath(path))
            change.Added(QFileInfo(path).fileName());
    }
    return path;
}

const FolderCache::Sections *FolderCache::SectionsOf(
    const QString &path, const SectionReader &read, bool reread)
{
    const std::optional<FileStamp> stamp = StampOfFile(path);
    if (!stamp) {
        m_files.remove(path);
        return nullptr;
    }
    const auto found = m_files.constFind(path);
    if (!reread && found != m_files.constEnd() && found->stamp == *stamp)
        return &found->sections;
    std::optional<Sections> sections = read(path);
    if (!sections) {
        m_files.remove(path);
        return nullptr;
    }
    return &m_files.insert(path, { *stamp, std::move(*sections) })->sections;
}

void FolderCache::ForgetFile(const QString &path)
{
    m_files.remove(path);
}

void FolderCache::ForgetAll()
{
    m_listings.clear();
    m_files.clear();
}

FolderCache::OwnChange::OwnChange(FolderCache &cache, const QString &folder)
    : m_cache(cache)
    , m_folder(folder)
{
    const auto found = cache.m_listings.constFind(folder);
    const auto stamp = FolderStamp(folder);
    m_wasCurrent = found != cache.m_listings.constEnd() && stamp && found->stamp == *stamp;
}

FolderCache::OwnChange::~OwnChange()
{
    const auto found = m_cache.m_listings.find(m_folder);
    if (found == m_cache.m_listings.end())
        return;
    const auto stamp = FolderStamp(m_folder);
    if (!m_wasCurrent || !stamp) {
        m_cache.m_listings.erase(found);
        return;
    }
    found->stamp = *stamp;
    // Only a name not in upper case is listed: deleting thousands of upper-case files costs
    // nothing here.
    for (const QString &name : found->oddNames.isEmpty() ? QStringList() : m_removed) {
        const QString upper = AnsiCase::upper(name);
        if (found->oddNames.value(upper) == name)
            found->oddNames.remove(upper);
    }
    for (const QString &name : m_added) {
        const QString upper = AnsiCase::upper(name);
        if (upper != name)
            found->oddNames.insert(upper, name);
    }
}

void FolderCache::OwnChange::Added(const QString &name)
{
    m_added.append(name);
}

void FolderCache::OwnChange::Removed(const QString &name)
{
    m_removed.append(name);
}
