#pragma once

#include "records/AdminRecord.h"
#include "records/ChantRecord.h"
#include "records/ChantRecueilLink.h"
#include "records/RecueilRecord.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class FileResult;
class Session;

// A drive folder in a temporary directory holding one small database, written record by
// record as a publisher or an earlier run would have left it. Tests build what they need, then
// open it through the same start-up steps as the program.
class FixtureDrive
{
public:
    explicit FixtureDrive(const QString &code = QStringLiteral("RVX"));

    QString Drive() const { return m_dir.path(); }
    QString DataFolder() const;
    QString TextFolder() const;
    // A file of the data folder: base name + "." + code.
    QString DataFile(const QString &baseName) const;

    void SetSupplier(const QString &name);
    // Appends records; each returns the new record's number.
    int AddSong(const ChantRecord &song);
    int AddSongbook(const QString &name, const QString &abbreviation, bool inUse = true,
        const QString &publisher = {});
    int AddLink(int songbook, int song, int numberInSongbook);
    int AddAdministrator(const AdminRecord &admin);
    void AppendRaw(const QString &baseName, const QByteArray &bytes);
    void WriteText(const QString &path, const QStringList &lines);

    // A publisher song with a title and an author, numbered as its record.
    static ChantRecord Song(
        const QString &title, const QString &author = {}, const QString &key = {});

    // Starts a session on the drive with the fixture's code, as the program starts; opened, when
    // given, receives what the opening could not read or rebuild.
    std::unique_ptr<Session> Open(FileResult *opened = nullptr);

private:
    int Append(const QString &baseName, const QByteArray &record);

    QTemporaryDir m_dir;
    QString m_code;
};
