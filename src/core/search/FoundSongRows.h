#pragma once

#include "search/SearchRow.h"

#include <vector>

class Database;
class FoundSongs;
struct ChantRecord;

// The rows of the two windows that show the found songs, slot by slot; a slot naming no song of
// the open database gives no row.
class FoundSongRows
{
public:
    // "Liste des chants trouvés": number, the title pair, author 1, title 1. The title pair is
    // translated title 1 (" / " translated title 2) when there is a translated title 1, else
    // title 1 (" / " title 2).
    static std::vector<SearchRow> ListRows(Database &db, const FoundSongs &found);
    // "Imprimer les chants trouvés": the song's title line, its number.
    static std::vector<SearchRow> PrintRows(Database &db, const FoundSongs &found);

    static QString TitlePair(const ChantRecord &song);
};
