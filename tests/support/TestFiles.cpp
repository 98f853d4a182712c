/*
 * Reads and writes whole files for tests, and snapshots a folder tree by reading each file through
 * Bytes.
 */
#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

QByteArray TestFiles::Bytes(const QString &path)
{
    QFile file(path);
    // An unreadable file gives empty bytes, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void TestFiles::Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QMap<QString, QByteArray> TestFiles::Snapshot(const QString &folder)
{
    QMap<QString, QByteArray> tree;
    const QDir base(folder);
    // Hidden and system entries are included, so dotfiles are compared too.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        // The folder marker keeps empty folders in the snapshot.
        tree.insert(base.relativeFilePath(info.filePath()),
            info.isDir() ? QByteArray("<dossier>") : Bytes(info.filePath()));
    }
    return tree;
}
