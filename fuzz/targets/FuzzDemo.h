#pragma once

#include <QString>

// The drive the seeds are made from: the demo database with what a run of the program adds to
// it (settings and list settings written, the concordance built), its backup (compressed, and
// with its files stored) at the drive's top, and the update medium of the same songs in
// drive + "/medium".
class FuzzDemo
{
public:
    // False, with the reason on stderr, when the demo cannot be written.
    static bool Write(const QString &drive);
};
