#pragma once

#include <QString>

class FileResult;
class Folders;

// The concordance: every song's lyrics lines in one text file of the text folder
// ("KVL_CCDC." + folder code), each song's lines under a header line "$$" + its number, so
// that a search by words of the lyrics reads one file instead of one file per song. An empty
// or missing file means the concordance is not built.
class ConcordanceFile
{
public:
    enum class State { Missing, Empty, Built };

    // The local file, whatever the case of its name on disk.
    static QString Path(const Folders &folders);
    static State StateOf(const Folders &folders);
    // Creates the file empty when it is missing (the search window does so when activated).
    static void CreateIfMissing(const Folders &folders);
    // What the program asks before a rebuild, for a Yes/No/Cancel question box.
    static QString RebuildQuestion();
    // What a rebuild that could not finish says: the old file is kept.
    static QString RebuildFailedMessage(const FileResult &result);
};
