#pragma once

#include "search/SearchRow.h"

#include <QStringView>
#include <vector>

class Database;
class Progress;
class SongFieldCache;

// The searches by words of a song's titles or authors: the songs, in record order, one of whose
// titles (authors) holds the extract, 250 at most. The progress goes from 0 to 100 with the song
// reached; it keeps its last value when the search stops at 250 rows.
class SongSearch
{
public:
    static constexpr int kMaxRows = 250;

    // Rows: number, the matching titles (translated 2, translated 1, original 2, original 1,
    // joined by " / "), author 1.
    static std::vector<SearchRow> ByTitle(
        SongFieldCache &cache, Database &db, QStringView extract, Progress &progress);
    // Rows: number, the display title, the matching authors (1, then 2, joined by " / ").
    static std::vector<SearchRow> ByAuthor(
        SongFieldCache &cache, Database &db, QStringView extract, Progress &progress);
};
