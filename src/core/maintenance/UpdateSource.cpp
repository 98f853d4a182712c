/*
 * Finds where a publisher's update can be read. Volumes walks the system's mounted volumes and
 * keeps those holding the publisher folder, labelling each and marking optical and diskette
 * drives. Folder wraps a path the user chose. MediumFolder gives the folder both of them look
 * under.
 */
#include "maintenance/UpdateSource.h"

#include "settings/Folders.h"
#include "util/CaseInsensitivePath.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

QList<UpdateSource> UpdateSource::Volumes(const QString &code)
{
    QList<UpdateSource> sources;
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        // Volumes that are invalid or not ready, such as an empty drive, are skipped before any
        // folder check.
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = volume.rootPath();
        if (!QFileInfo(MediumFolder(root, code)).isDir())
            continue;
        UpdateSource source;
        source.root = root;
        const QString name = volume.displayName();
        source.label = QDir::toNativeSeparators(root);
        // The display name is added only when it says more than the root: an empty name, or one
        // equal to the root, leaves the label as the native root path.
        if (!name.isEmpty() && name != root)
            source.label += QStringLiteral(" [") + name + u']';
        const QByteArray type = volume.fileSystemType().toLower();
        // The type is lower-cased first, so "ISO9660" and "UDF" match as well.
        source.optical = type == "iso9660" || type == "udf";
        // Diskette drives: /dev/fd0 here, A: or B: on Windows.
        const QString device = QString::fromLocal8Bit(volume.device());
        // Only diskette devices and the A: and B: roots count as removable; any other volume is
        // treated as holding both disks at once.
        source.removable = device.startsWith(QStringLiteral("/dev/fd"))
            || root.startsWith(QStringLiteral("A:"), Qt::CaseInsensitive)
            || root.startsWith(QStringLiteral("B:"), Qt::CaseInsensitive);
        sources.append(source);
    }
    return sources;
}

UpdateSource UpdateSource::Folder(const QString &path)
{
    UpdateSource source;
    source.root = path;
    source.label = QDir::toNativeSeparators(path);
    return source;
}

QString UpdateSource::MediumFolder(const QString &root, const QString &code)
{
    // The data folder name is upper-cased before it is resolved against the root.
    return CaseInsensitivePath::Resolve(
        root, QStringLiteral("OREUN/") + Folders::DataFolderName(code).toUpper());
}
