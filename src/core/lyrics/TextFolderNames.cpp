/*
 * Resolves upper-case lyrics file names in a folder whose files may differ in case. Listings
 * caches, per folder string, the folder's modification time and the names that change when
 * upper-cased. Resolve consults that cache only when the exact upper-case path is missing.
 * OwnChange lets the program's own edits keep a cached listing current instead of forcing a new
 * directory scan.
 */
#include "lyrics/TextFolderNames.h"

#include "util/AnsiCase.h"

#include <QFileInfo>
#include <QHash>

#include <filesystem>
#include <optional>
#include <system_error>

namespace {

struct Listing
{
    std::filesystem::file_time_type stamp;
    QHash<QString, QString> oddNames; // upper-cased -> as on disk, for names not in upper case
};

QHash<QString, Listing> &Listings()
{
    static QHash<QString, Listing> listings;
    return listings;
}

std::optional<std::filesystem::file_time_type> StampOf(const QString &folder)
{
    std::error_code error;
    const auto stamp
        = std::filesystem::last_write_time(std::filesystem::path(folder.toStdU16String()), error);
    if (error)
        return std::nullopt;
    return stamp;
}

const Listing *CurrentListing(const QString &folder)
{
    const auto stamp = StampOf(folder);
    if (!stamp)
        return nullptr;
    auto &listings = Listings();
    const auto found = listings.constFind(folder);
    // The listing is reused only while the folder's modification time is still the one seen when
    // it was built.
    if (found != listings.constEnd() && found->stamp == *stamp)
        return &*found;
    Listing listing;
    listing.stamp = *stamp;
    std::error_code error;
    std::filesystem::directory_iterator entry(
        std::filesystem::path(folder.toStdU16String()), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const QString name = QString::fromStdU16String(entry->path().filename().u16string());
        const QString upper = AnsiCase::upper(name);
        // Upper-case names need no entry, since Resolve finds them by the exact path. Two names
        // with the same upper-case form keep the last one listed.
        if (upper != name)
            listing.oddNames.insert(upper, name);
    }
    return &*listings.insert(folder, std::move(listing));
}

QString Join(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace

QString TextFolderNames::Resolve(const QString &folder, const QString &upperName)
{
    const QString exact = Join(folder, upperName);
    if (QFileInfo::exists(exact))
        return exact;
    if (const Listing *listing = CurrentListing(folder)) {
        const auto odd = listing->oddNames.constFind(upperName);
        // The entry is checked on disk, since a file deleted inside an OwnChange can stay listed.
        if (odd != listing->oddNames.constEnd() && QFileInfo::exists(Join(folder, *odd)))
            return Join(folder, *odd);
    }
    return exact;
}

TextFolderNames::OwnChange::OwnChange(const QString &folder)
    : m_folder(folder)
{
    const auto found = Listings().constFind(folder);
    const auto stamp = StampOf(folder);
    m_wasCurrent = found != Listings().constEnd() && stamp && found->stamp == *stamp;
}

TextFolderNames::OwnChange::~OwnChange()
{
    auto &listings = Listings();
    const auto found = listings.find(m_folder);
    if (found == listings.end())
        return;
    const auto stamp = StampOf(m_folder);
    // A listing that was current before the change takes the new time, since the wrapped change
    // only adds upper-case names or removes files. Any other listing is dropped and rebuilt at the
    // next Resolve.
    if (m_wasCurrent && stamp)
        found->stamp = *stamp;
    else
        listings.erase(found);
}
