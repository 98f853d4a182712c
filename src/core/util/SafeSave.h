#pragma once

#include "util/FileResult.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <memory>

class QFileDevice;

// Every whole-file save goes through here: the bytes go to a file beside the target, which
// replaces the target only once it is complete, so a crash, a full disk or a refused write
// leaves the old file as it was. A device of its own, so that streams (copies, extraction, PDF
// writers) write through it as well, each write passing the fault seam of SaveFaults.
class SafeSave : public QIODevice
{
public:
    // Synced: the new file reaches the disk before it replaces the old one (the only copy of a
    // text or a setting). Unsynced: a copy another file still holds (a text restored from a
    // store), which only must never appear half written.
    enum class Durability { Synced, Unsynced };

    explicit SafeSave(const QString &path, Durability durability = Durability::Synced);
    ~SafeSave() override;

    // False when the target refuses writing (read-only, a folder in its place, no folder).
    bool Open();
    // Replaces the target with what was written; false (and the target untouched) on failure.
    bool Commit();
    // Forgets what was written; the target stays as it was.
    void Cancel();
    // The failure, ready to show ("Impossible d'écrire dans le fichier …").
    FileResult Result() const;
    // The reason of the last failure, for messages that give one.
    QString Reason() const { return errorString(); }

    static FileResult Save(
        const QString &path, QByteArrayView bytes, Durability durability = Durability::Synced);
    // Removals and renames of multi-file operations, through the same seam. Rename never
    // replaces an existing target.
    static bool Remove(const QString &path);
    static bool Rename(const QString &from, const QString &to);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool Fail(const QString &reason);
    bool CommitUnsynced();

    QString m_path;
    Durability m_durability;
    std::unique_ptr<QFileDevice> m_file;
    bool m_failed = false;
};
