#pragma once

#include <QString>

// Windows names are case-insensitive: a database copied from Windows may hold "Kvl-cht.RVX"
// where the program asks for "KVL-CHT.RVX". Every lookup of an existing file or folder goes
// through here; a name that does not exist yet keeps the spelling given.
class CaseInsensitivePath
{
public:
    // dir + "/" + the existing entry of dir whose name equals name ignoring case, or
    // dir + "/" + name when there is none.
    static QString Child(const QString &dir, const QString &name);
    // Resolves each "/"-separated part of relative below base in turn.
    static QString Resolve(const QString &base, const QString &relative);
    // Creates the folder dir/name unless a case variant exists; returns the folder's path.
    static QString MakeChildFolder(const QString &dir, const QString &name);
    // Drops the cached listings, for callers that rename entries behind our back.
    static void ForgetListings();
};
