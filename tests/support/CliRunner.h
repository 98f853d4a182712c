#pragma once

#include <QString>
#include <QStringList>

// Runs cantrelo-cli (the binary named by CANTRELO_CLI) on a drive, as scripts do, with HOME set
// to the drive so that "Mes chants" is made there and not in the real home folder.
struct CliRun
{
    int code;
    QString out;
    QString err;
};

class CliRunner
{
public:
    static CliRun Run(const QString &drive, const QStringList &args);
};
