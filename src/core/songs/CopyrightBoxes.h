#pragma once

#include <QString>
#include <QStringList>

class Database;
struct ChantRecord;
struct SongLyrics;

// A song's copyright lines as the song manager edits them, without their leading "©" signs: the
// holder ("2004 Éditions X/Y"), the address, and the translation without "© Traduction ".
struct CopyrightBoxes
{
    static constexpr int kTranslationPrefixLength = 13; // "© Traduction "

    QString holder;
    QString address;
    QString translation;

    bool operator==(const CopyrightBoxes &) const = default;

    // The boxes of a song as read: the file's copyright block where it has lines, the record's
    // composition elsewhere (nothing for a user song).
    static CopyrightBoxes FromLyrics(const SongLyrics &lyrics);
    // The composition from the record's administrators, whatever its series letter: what the
    // boxes hold when the file adds nothing, and what "Rétablir" puts back.
    static CopyrightBoxes Composed(Database &db, const ChantRecord &song);
    // The block as a lyrics file holds it: "© " + holder, the address, "© Traduction " +
    // translation or an empty line when there is none.
    QStringList BlockLines() const;
    // The rest of a copyright line after its "©", leading blanks removed.
    static QString HolderOfLine(QStringView line);
};
