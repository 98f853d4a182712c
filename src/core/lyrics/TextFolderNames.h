#pragma once

#include <QString>

// Finds a lyrics file of the text folder whatever the case of its name ("prg12.txt" for
// "PRG12.TXT"), cheaply: the program writes lyrics files under upper-case names, so only the
// names that are not in upper case are listed, and the listing is read again only when the
// folder was changed by someone else. The program's own changes (a file restored, an empty file
// deleted) keep it valid, so that reading every song of a large database stays linear.
class TextFolderNames
{
public:
    // The existing file of folder whose name equals upperName ignoring case, or folder + "/" +
    // upperName when there is none.
    static QString Resolve(const QString &folder, const QString &upperName);

    // Wraps a change the program makes to the folder (creating an upper-case file, deleting a
    // file): when the listing was current before it, it stays current after it.
    class OwnChange
    {
    public:
        explicit OwnChange(const QString &folder);
        ~OwnChange();
        OwnChange(const OwnChange &) = delete;
        OwnChange &operator=(const OwnChange &) = delete;

    private:
        QString m_folder;
        bool m_wasCurrent;
    };
};
