#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// What an update did: how many songs, songbooks and links it added or changed, what it skipped,
// and one line per change, for the user to check the merge against the publisher's notes.
struct UpdateReport
{
    int newSongs = 0;
    // Songs already present whose record changed.
    int changedSongs = 0;
    int newSongbooks = 0;
    int changedSongbooks = 0;
    int newLinks = 0;
    int skipped = 0;
    QStringList lines;

    // "NewSongs=3", "ChangedSongs=2"…, one a line, as cantrelo-cli prints them.
    QStringList CountLines() const;
    // The report file: a heading, the counts in French, then the change lines.
    QStringList FileLines(const QString &code, const QDateTime &when) const;

    // "Mise à jour RVX 2007-03-05 14h30.txt".
    static QString FileName(const QString &code, const QDateTime &when);
    // Writes the report (windows-1252, CR LF) into folder, made again when it was removed;
    // false when it cannot be written. path receives the file's path either way.
    bool Write(
        const QString &folder, const QString &code, const QDateTime &when, QString *path) const;
};
