#pragma once

#include <QString>

// What both benchmark programs share: the drive with the largest database the format allows
// (created from the demo songs plus synthetic ones the first time), and one run of every
// registered case, printed as a table of medians.
class BenchRunner
{
public:
    enum class LastColumn { RatioToFloor, Maximum };

    // Runs every registered case on the drive named by --drive, else on defaultFolder beside
    // the binary; returns the program's exit code.
    static int Run(const QString &defaultFolder, const char *countHeader, LastColumn lastColumn);
};
