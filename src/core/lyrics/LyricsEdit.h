#pragma once

#include "lyrics/LyricsReader.h"

#include <QString>
#include <optional>

class Database;

// The lyrics of one song as the lyrics editor edits them. The copyright block is kept apart and
// written back as it was: the file's own lines where it has them, the lines composed from the
// record elsewhere.
struct LyricsEdit
{
    int song = 0;
    QString titleLine; // right-trimmed
    QString lyricsPath;
    QString lyrics; // lines separated by "\n"
    SongCopyright block;

    // Nothing when song is outside 1..SongCount.
    static std::optional<LyricsEdit> Load(Database &db, int song);
    // Writes the typed text and, when the song has a holder line, the block after it. False when
    // the file could not be written (the old file is then untouched).
    bool Save(Database &db, const QString &typedText) const;
    // An abandoned edit leaves no empty lyrics file behind.
    void Abandon(Database &db) const;
};
