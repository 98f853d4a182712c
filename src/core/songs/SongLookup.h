#pragma once

#include <QString>
#include <optional>

class Database;

// How a window writes the song count after "… entre 1 et": the viewer, the manager, the lyrics
// editor and the songbook links in plain decimal; the print prompt and the projection with the
// blank that keeps a place for the sign.
enum class CountStyle { Plain, SignBlank };

struct SongEntryResult
{
    qint16 song = 0;
    // The value the entry box is rewritten with, for an entry that is a number.
    std::optional<QString> rewrittenEntry;
    // The error message to show (error icon), empty when the song was found.
    QString message;
};

// Turns what the user typed (a song number or a songbook reference such as "CHR 12") into a song.
class SongLookup
{
public:
    static SongEntryResult ReadSongEntry(Database &db, const QString &entry, CountStyle style);
    // Looks a reference up among the songbook links: the song of the one matching link, or 0
    // and the message to show when no link or several links match.
    static SongEntryResult ResolveReference(Database &db, const QString &reference);
    // "Un N° de Chant doit être compris entre 1 et " and the song count written in style.
    static QString OutOfRangeMessage(int songCount, CountStyle style);
    // The reference text of a link: the abbreviation right-trimmed, a blank, the number.
    static QString ReferenceText(const QString &abbreviation, int numberInSongbook);
};
