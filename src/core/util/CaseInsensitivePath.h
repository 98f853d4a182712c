#pragma once

#include <QString>

// Windows names are case-insensitive: a database copied from Windows may hold "Kvl-cht.RVX"
// where the program asks for "KVL-CHT.RVX". These resolve one name now, listing the folder each
// time; what the program reads again and again resolves through its session's FolderCache.
class CaseInsensitivePath
{
public:
    // dir + "/" + the existing entry of dir whose name equals name ignoring case, or
    // dir + "/" + name when there is none.
    static QString Child(const QString &dir, const QString &name);
    // Resolves each "/"-separated part of relative below base in turn.
    static QString Resolve(const QString &base, const QString &relative);
};
