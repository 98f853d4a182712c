#include "CliRunner.h"

#include <QProcess>

CliRun CliRunner::Run(const QString &drive, const QStringList &args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), drive);
    process.setProcessEnvironment(env);
    process.start(qEnvironmentVariable("CANTRELO_CLI"),
        QStringList { QStringLiteral("--drive"), drive } + args);
    process.waitForFinished(60000);
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
        QString::fromUtf8(process.readAllStandardError()) };
}
