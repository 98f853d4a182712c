#include "util/CaseInsensitivePath.h"

#include "util/FolderCache.h"

QString CaseInsensitivePath::Child(const QString &dir, const QString &name)
{
    FolderCache once;
    return once.Child(dir, name);
}

QString CaseInsensitivePath::Resolve(const QString &base, const QString &relative)
{
    FolderCache once;
    return once.Resolve(base, relative);
}
