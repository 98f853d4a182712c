#include "util/LogicalPath.h"

#include "util/AnsiCase.h"
#include "util/FolderCache.h"

QString LogicalPath::ToLocal(const QString &drive, const QString &logical)
{
    FolderCache once;
    return ToLocal(once, drive, logical);
}

QString LogicalPath::ToLocal(FolderCache &cache, const QString &drive, const QString &logical)
{
    QString path = logical.trimmed();
    // A drive letter names the current drive on the machine that wrote the path.
    if (path.size() >= 2 && path[1] == u':' && path[0].isLetter())
        path = path.mid(2);
    path.replace(u'\\', u'/');
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    if (parts.size() < 2 || AnsiCase::upper(parts.first()) != QStringLiteral("OREUN"))
        return {};
    for (const QString &part : parts) {
        if (part == QStringLiteral(".") || part == QStringLiteral("..") || part.contains(u':'))
            return {};
    }
    return cache.Resolve(drive, parts.join(u'/'));
}

QString LogicalPath::FileName(const QString &logical)
{
    const qsizetype cut = std::max(logical.lastIndexOf(u'\\'), logical.lastIndexOf(u'/'));
    return logical.mid(cut + 1);
}
