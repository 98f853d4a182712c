#pragma once

#include "util/FileResult.h"

#include <QString>

class Database;
struct ChantRecord;

// The title line of each song (KVL-TIT) and the two order files built from the songs: by title
// (KVL-OCHT) and by key, then title (KVL-OCLE).
class TitleIndex
{
public:
    static constexpr int kTitleLineLength = 65;

    // The display title padded to 10 characters, then " (" + Auteur1 + ")" when there is an
    // author; cut or padded to 65 characters.
    static QString TitleLine(const ChantRecord &song);
    // Each rebuild writes its new file completely before it replaces the old one: on failure
    // (the song file or the title index unreadable, the index unwritable) the old file stays
    // and the result names the file. KVL-TIT is left open.
    static FileResult RebuildTitleIndex(Database &db);
    // A false flag does nothing, so that a window can pass its own "changed" flag.
    static FileResult RebuildTitleOrder(Database &db, bool needed);
    static FileResult RebuildKeyOrder(Database &db, bool needed);
};
