#pragma once

#include <QString>
#include <QStringList>

// Runs cantrelo-cli (the binary named by CANTRELO_CLI) on a drive, as scripts do, with HOME set
// to the drive so that "Mes chants" is made there and not in the real home folder. A run that
// did not start, crashed or hung answers kNotRun, so that no test passes on a run that never was.
struct CliRun
{
    int code;
    QString out;
    QString err;
};

class CliRunner
{
public:
    static constexpr int kNotRun = -1;
    static CliRun Run(const QString &drive, const QStringList &args);
};
