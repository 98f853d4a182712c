/*
 * Turns a finished update's counts and change lines into text. CountLines gives "Name=value"
 * pairs, FileLines builds the French report, and Write saves that report under a name made from
 * the database code and time.
 */
#include "maintenance/UpdateReport.h"

#include "util/TextFile.h"

#include <QDir>

QStringList UpdateReport::CountLines() const
{
    return { QStringLiteral("NewSongs=%1").arg(newSongs),
        QStringLiteral("ChangedSongs=%1").arg(changedSongs),
        QStringLiteral("NewSongbooks=%1").arg(newSongbooks),
        QStringLiteral("ChangedSongbooks=%1").arg(changedSongbooks),
        QStringLiteral("NewLinks=%1").arg(newLinks), QStringLiteral("Skipped=%1").arg(skipped) };
}

QStringList UpdateReport::FileLines(const QString &code, const QDateTime &when) const
{
    QStringList out {
        QStringLiteral("Mise à jour de la base de données ") + code + QStringLiteral(" du ")
            + when.toString(QStringLiteral("dd/MM/yyyy à hh'h'mm")),
        QString(),
        QStringLiteral("Chants ajoutés : %1").arg(newSongs),
        QStringLiteral("Chants modifiés : %1").arg(changedSongs),
        QStringLiteral("Recueils ajoutés : %1").arg(newSongbooks),
        QStringLiteral("Recueils modifiés : %1").arg(changedSongbooks),
        QStringLiteral("Liens ajoutés : %1").arg(newLinks),
        QStringLiteral("Eléments ignorés : %1").arg(skipped),
    };
    // The change lines follow a single blank line, and only when there is at least one; a report
    // with no changes ends at the skipped count.
    if (!lines.isEmpty()) {
        out.append(QString());
        out.append(lines);
    }
    return out;
}

QString UpdateReport::FileName(const QString &code, const QDateTime &when)
{
    // The date comes year first and the time stops at the minute, so names sort by time; two
    // updates of one code in the same minute get the same name.
    return QStringLiteral("Mise à jour ") + code + u' '
        + when.toString(QStringLiteral("yyyy-MM-dd hh'h'mm")) + QStringLiteral(".txt");
}

bool UpdateReport::Write(
    const QString &folder, const QString &code, const QDateTime &when, QString *path) const
{
    // The folder is made again before writing, since the user may have removed it. mkpath's result
    // is not checked, so a folder that cannot be made shows up as WriteLines returning false, with
    // path already set.
    QDir().mkpath(folder);
    *path = QDir(folder).filePath(FileName(code, when));
    return TextFile::WriteLines(*path, FileLines(code, when));
}
