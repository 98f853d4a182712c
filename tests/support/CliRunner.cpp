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
    const bool finished = process.waitForFinished(300000);
    const int code
        = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : kNotRun;
    QString err = QString::fromUtf8(process.readAllStandardError());
    if (!finished && process.error() == QProcess::FailedToStart)
        err += QStringLiteral("cantrelo-cli not started: ") + process.errorString();
    return { code, QString::fromUtf8(process.readAllStandardOutput()), err };
}
