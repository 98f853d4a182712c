#pragma once

#include <QString>
#include <optional>

class Database;

// A song's link in one songbook as the assignment window found it: the first link of the pair
// in record order (0 when the song is not in that songbook) and its number there.
struct SongbookLinkPlace
{
    qint64 link = 0;
    qint16 number = 0;
    bool Exists() const { return link > 0; }
};

// What became of a number stored or removed: the message to show (error icon) when nothing was
// written.
struct SongbookNumberWrite
{
    QString message;
    bool Ok() const { return message.isEmpty(); }
};

// The numbers songs carry in songbooks (KVL-CREC). Within a songbook a number belongs to one
// song; a song keeps one link per songbook, found again and changed in place. A removed link is
// zeroed and is the first place a new link takes; only then does LinkCount grow.
class SongbookNumbers
{
public:
    static SongbookLinkPlace Find(Database &db, int songbook, int song);
    // The text of the number box as a 16-bit number; nothing for a text that is not a number or
    // that lies outside 16 bits ("40000", "9E9").
    static std::optional<qint16> ReadNumber(const QString &text);
    // Stores the number typed for the song in the songbook, at the link found before (a new one
    // when there was none).
    static SongbookNumberWrite Store(Database &db, const SongbookLinkPlace &found, int songbook,
        int song, const QString &numberText);
    // Zeroes the link found; "Ce chant n'est pas dans ce recueil." when there was none.
    static SongbookNumberWrite Remove(Database &db, const SongbookLinkPlace &found);

    static QString NotANumberMessage();
    static QString TakenMessage(qint16 number);
    static QString NotInSongbookMessage();
};
