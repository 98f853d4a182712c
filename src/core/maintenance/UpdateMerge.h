#pragma once

#include "maintenance/UpdateReport.h"

#include <QByteArray>
#include <QString>

#include <array>

class Progress;

// The merge of a publisher's delivery into the local files, on the files' bytes (no file is
// touched here: the update stages them).
//
//  1. Songs. A local song that is not the user's own ("S") is publisher song n when its text
//     number is n. Publisher song i not found locally is appended whole (letter "G", text number
//     i); one found gets the fields of the checked boxes and always the copyright fields, the
//     letter "G" and the text number i, keeping its reserved bytes. A local text number below 0
//     takes no part. A merge that would take the song count past 32767 is refused whole.
//  2. Songbooks. A local songbook is publisher songbook n when its publisher number is n (0 to
//     200; others take no part). Each publisher songbook in use is written over its local one,
//     or appended, with its publisher number; one above 200, or that would be local songbook
//     201 or more, is skipped with its links.
//  3. Links. For each merged songbook, each publisher link into it whose song has no link into
//     the local songbook yet is appended; a link naming a song the publisher's song file does
//     not hold is skipped. Links the user removed keep their places.
class UpdateMerge
{
public:
    static constexpr int kMaxSongs = 32767;
    static constexpr int kMaxSongbooks = 200;

    // The boxes of the update window: original titles, translated titles, authors, references,
    // source, key, tempo.
    using Fields = std::array<bool, 7>;
    // Positions 1-7 of the update options ("O" checked).
    static Fields FieldsOf(const QString &updateOptionString);

    // KVL-CHT, KVL-REC, KVL-CREC or KVG-CHT, KVG-REC, KVG-CREC: whole records only are read.
    struct Files
    {
        QByteArray songs;
        QByteArray songbooks;
        QByteArray links;
    };
    struct Result
    {
        // The song count would pass 32767: nothing is merged.
        bool refused = false;
        Files merged;
        UpdateReport report;
    };

    static Result Run(
        const Files &local, const Files &publisher, const Fields &fields, Progress &progress);

    // "Mise à jour impossible : la base de données dépasserait 32767 chants."
    static QString TooManySongsMessage();
};
