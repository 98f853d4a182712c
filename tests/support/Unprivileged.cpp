/*
 * Makes file permissions bind a test run as root: it opens the drive to group and others, then
 * switches the effective user to nobody until destruction.
 */
#include "Unprivileged.h"

#include <QDirIterator>
#include <QFile>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Group and others get what the owner has.
void ShareOwnerPermissions(const QString &path)
{
    struct stat info;
    const QByteArray local = QFile::encodeName(path);
    if (::stat(local.constData(), &info) != 0)
        return;
    // Owner bits are copied to group and others, so 0600 becomes 0666 and 0500 becomes 0555.
    const mode_t owner = info.st_mode & S_IRWXU;
    ::chmod(local.constData(), (info.st_mode & 07777) | (owner >> 3) | (owner >> 6));
}

} // namespace

Unprivileged::Unprivileged(const QString &drive)
{
    // A user other than root already meets permissions, so nothing is changed.
    if (::geteuid() != 0) {
        m_active = true;
        return;
    }
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody || nobody->pw_uid == 0)
        return;
    ShareOwnerPermissions(drive);
    QDirIterator it(drive, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        ShareOwnerPermissions(it.next());
    // Permissions are shared first, while still root, because nobody cannot chmod root's files.
    m_switched = ::seteuid(nobody->pw_uid) == 0;
    m_active = m_switched;
}

Unprivileged::~Unprivileged()
{
    // Only a scope that switched returns to root.
    if (m_switched && ::seteuid(0) != 0)
        qFatal("cannot return to the root user");
}

const char *Unprivileged::Reason()
{
    return "runs as root, whom permissions do not stop, and cannot act as the user nobody";
}
