#pragma once

#include "maintenance/FileCopy.h"

#include <QDateTime>
#include <QString>

#include <functional>

class Database;

struct BackupResult
{
    enum class Status { Done, Cancelled, Failed };
    Status status = Status::Done;
    // What to show: the success line (information icon) or why it failed (error icon).
    QString message;
};

// "&Sauvegarder": the lyrics packed into the stores, then every file of the data folder (top
// level) deflated into the working archive RootFolder/Cantrelo-<code>.zip, read back and
// compared with the files, and only then copied where the user chose. The working archive stays
// until the next backup. The data files are closed while the archive is made and opened again
// at the end, whatever happened.
class Backup
{
public:
    // The place of the copy; empty when the user cancelled.
    using DestinationChooser = std::function<QString(const QString &suggestedName)>;

    explicit Backup(Database &db);

    BackupResult Run(const DestinationChooser &choose);

    // Every file of the data folder into the working archive, then read back: names, sizes and
    // bytes (and so their checksums) equal to the files. The data files must be closed. False
    // with a reason when the archive could not be made whole.
    bool BuildWorkingArchive(QString *reason);
    QString WorkingArchive() const;

    // "Cantrelo.RVX [2007-03-05 14h30].zip"
    static QString SuggestedName(const QString &code, const QDateTime &when);
    static QString SuccessMessage();

    // The copy to the chosen file (its seam plays a full disk in tests).
    FileCopy copier;

private:
    BackupResult Archive();
    bool CheckArchive(const QList<std::pair<QString, QString>> &files, QString *reason);

    Database &m_db;
};
