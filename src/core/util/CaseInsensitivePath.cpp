#include "util/CaseInsensitivePath.h"

#include "util/AnsiCase.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <filesystem>
#include <system_error>

namespace {

// A folder listing keyed by upper-case name, reused until the folder's modification time moves.
// Text folders hold thousands of files, and a miss (a lyrics file not restored yet) is common.
struct Listing
{
    std::filesystem::file_time_type stamp;
    QHash<QString, QString> byUpperName;
};

QHash<QString, Listing> &Listings()
{
    static QHash<QString, Listing> listings;
    return listings;
}

const Listing *ListingOf(const QString &dir)
{
    std::error_code error;
    const auto stamp = std::filesystem::last_write_time(dir.toStdString(), error);
    if (error)
        return nullptr;
    auto &listings = Listings();
    auto found = listings.find(dir);
    if (found != listings.end() && found->stamp == stamp)
        return &*found;
    Listing listing;
    listing.stamp = stamp;
    const QStringList names = QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names)
        listing.byUpperName.insert(AnsiCase::upper(name), name);
    return &*listings.insert(dir, listing);
}

QString Join(const QString &dir, const QString &name)
{
    if (dir.endsWith(u'/'))
        return dir + name;
    return dir + u'/' + name;
}

} // namespace

QString CaseInsensitivePath::Child(const QString &dir, const QString &name)
{
    const QString exact = Join(dir, name);
    if (name.isEmpty() || QFileInfo::exists(exact))
        return exact;
    if (const Listing *listing = ListingOf(dir)) {
        const auto found = listing->byUpperName.constFind(AnsiCase::upper(name));
        if (found != listing->byUpperName.constEnd())
            return Join(dir, *found);
    }
    return exact;
}

QString CaseInsensitivePath::Resolve(const QString &base, const QString &relative)
{
    QString path = base;
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    for (const QString &part : parts)
        path = Child(path, part);
    return path;
}

QString CaseInsensitivePath::MakeChildFolder(const QString &dir, const QString &name)
{
    const QString path = Child(dir, name);
    QDir().mkpath(path);
    return path;
}

void CaseInsensitivePath::ForgetListings()
{
    Listings().clear();
}
