#pragma once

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
    static void RebuildTitleIndex(Database &db);
    // A false flag does nothing, so that a window can pass its own "changed" flag.
    static void RebuildTitleOrder(Database &db, bool needed);
    static void RebuildKeyOrder(Database &db, bool needed);
};
