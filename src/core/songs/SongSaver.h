#pragma once

#include "records/ChantRecord.h"
#include "songs/CopyrightBoxes.h"
#include "util/FileResult.h"

#include <QString>
#include <optional>

class Database;

// What the song manager's boxes hold: the record's texts, the copyright lines and the lyrics.
struct SongBoxes
{
    QString Titre1;
    QString Titre2;
    QString Titre1Trdn;
    QString Titre2Trdn;
    QString Auteur1;
    QString Auteur2;
    QString References;
    QString Source;
    QString Cle;
    QString Tempo;
    CopyrightBoxes copyright;
    QString lyrics; // lines separated by "\n"
};

// A song being modified or added: its number, the record as read (or blank for a new song, with
// its series letter and text number set), the logical path of its lyrics file, and the boxes.
struct SongEdit
{
    int song = 0;
    ChantRecord record;
    QString lyricsPath;
    SongBoxes boxes;

    bool IsNew(int songCount) const { return song == songCount + 1; }
};

// Which order files a save has made stale.
struct SavedChanges
{
    bool keyChanged = false;
    bool titleStartChanged = false;
};

// The song manager's work on the files: loading a song into boxes, starting a new song, and
// saving the boxes back as the lyrics file, the song record and its title line.
class SongSaver
{
public:
    static constexpr int kTitleStartLength = 10;

    // Nothing when song is outside 1..SongCount.
    static std::optional<SongEdit> Modify(Database &db, int song);
    // Song SongCount + 1, a user song ("S") whose text number is its song number; nothing when
    // the song file already holds the most songs its numbers can name.
    static std::optional<SongEdit> Add(Database &db);
    // Writes the lyrics file (with a copyright block only when a copyright box differs from what
    // the record's administrators give), then the record, then its title line. Nothing when the
    // lyrics or the record could not be written; failure then names the file that refused.
    static std::optional<SavedChanges> Save(
        Database &db, const SongEdit &edit, const SongBoxes &boxes, FileResult *failure = nullptr);
    // An abandoned edit leaves no empty lyrics file behind.
    static void Abandon(Database &db, const SongEdit &edit);

    // The record with the boxes' texts, each cut to its field's width.
    static ChantRecord RecordWithBoxes(const ChantRecord &record, const SongBoxes &boxes);
};
