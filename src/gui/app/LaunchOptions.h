#pragma once

#include <QString>
#include <QStringList>

// The program's "current drive": --drive DIR, else $CANTRELO_DRIVE, else the home folder.
class LaunchOptions
{
public:
    // An absolute folder path; created when missing.
    static QString Drive(const QStringList &arguments);
};
