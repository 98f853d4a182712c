#pragma once

#include <QList>
#include <QString>

// A place an update can come from: a mounted volume or a folder that plays a drive's root,
// holding OREUN/KORVELIN.<code>.
struct UpdateSource
{
    QString root;
    // As the drive list shows it.
    QString label;
    // A diskette drive: the update asks for its two disks in turn.
    bool removable = false;
    // A CD-ROM or DVD: selected first.
    bool optical = false;

    // The mounted volumes holding OREUN/KORVELIN.<code> (names without case), in the system's
    // order.
    static QList<UpdateSource> Volumes(const QString &code);
    // A folder chosen by the user (neither removable nor optical).
    static UpdateSource Folder(const QString &path);
    // The publisher's folder below a root: root/OREUN/KORVELIN.<code>, resolved without case
    // (spelt so when missing).
    static QString MediumFolder(const QString &root, const QString &code);
};
