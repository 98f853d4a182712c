#pragma once

#include "lyrics/LyricsReader.h"

#include <QString>
#include <QStringList>
#include <optional>

class Database;

// What a song printout takes from the song: its record's titles, key, tempo and authors, the
// copyright lines (the lyrics file's own block over the record's administrators), the lyrics
// and the songbook references under which it can be printed.
struct SongPrintContent
{
    int song = 0;
    QString titleLine;
    QString title;
    QString subtitle;
    QString originalTitle; // the original titles of a translated song, " *** " between them
    QString key;
    QString tempo;
    QString author1;
    QString author2;
    SongCopyright copyright;
    QStringList lyrics;
    bool lyricsFound = false;
    QStringList references; // "ABR 12", sorted

    // Nothing when song is outside 1..SongCount.
    static std::optional<SongPrintContent> Gather(Database &db, int song);

    // The top-right box: the key, then " / " and the tempo when asked (the tempo alone without
    // a key).
    QString KeyText(bool withTempo) const;
    // The reference printed when none was suggested or typed: the first "OREUN…" one, else the
    // first; empty when the song is in no songbook.
    QString DefaultReference() const;
};
