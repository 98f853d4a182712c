#pragma once

#include <QString>
#include <QStringList>

class Database;
struct ChantRecord;

// The three copyright lines shown under a song, each possibly empty.
struct SongCopyright
{
    QString L1;
    QString L2;
    QString L3;
};

// A song's lyrics as every reader gets them.
struct SongLyrics
{
    // The lyrics: every line of the file before its copyright block, empty lines included.
    QStringList lines;
    // The file's copyright block as written: its "©" line and the (at most two) lines after it;
    // empty when the file has none. Some readers use only its first line.
    QStringList fileCopyright;
    // L1, L2, L3 composed from the record (CopyrightLines below), each replaced by the matching
    // line of the file's copyright block where the block has one.
    SongCopyright copyright;
    // Whether the lyrics were found, in their file or (restored if need be) in the stores:
    // the printout tells a missing file from an empty one.
    bool fileFound = false;
};

// Reading a song's lyrics, written once for the viewer, the lyrics editor, the projection, the
// printout, the concordance and the exports, so that all of them see the same text.
class LyricsReader
{
public:
    // The one reading sequence:
    //  1. EnsureLyricsFile restores the song's lyrics file from the stores when it is missing;
    //  2. a file still missing reads as an empty one;
    //  3. the lines are read up to the first line whose first character is "©": that line and
    //     the two after it (those that exist) replace L1, L2 and L3; later lines are ignored;
    //  4. DeleteIfEmpty, so that no empty lyrics file stays behind.
    static SongLyrics ReadSongLyrics(Database &db, const ChantRecord &song);

    // L1, L2, L3 from the database alone: all empty for a user song ("S"); otherwise
    // L1 = "© " + CopyrightYear ("####") + " " + the administrator's name chain, L2 = its address,
    // and, when there is a translation administrator,
    // L3 = "© Traduction " + TranslationYear ("####") + " " + its name chain + " " + its address.
    static SongCopyright CopyrightLines(Database &db, const ChantRecord &song);

    // Splits the lines of a lyrics file into the lyrics and the copyright block.
    static void SplitCopyrightBlock(const QStringList &fileLines, SongLyrics &lyrics);
};
