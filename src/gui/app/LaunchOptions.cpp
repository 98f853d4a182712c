#include "app/LaunchOptions.h"

#include <QDir>

QString LaunchOptions::Drive(const QStringList &arguments)
{
    QString drive;
    const qsizetype option = arguments.indexOf(QStringLiteral("--drive"));
    if (option >= 0 && option + 1 < arguments.size())
        drive = arguments[option + 1];
    if (drive.isEmpty())
        drive = qEnvironmentVariable("CANTRELO_DRIVE");
    if (drive.isEmpty())
        drive = QDir::homePath();
    drive = QDir(drive).absolutePath();
    QDir().mkpath(drive);
    return drive;
}
