#pragma once

#include "lists/PersonalListRow.h"

#include <QByteArray>
#include <QString>

class Database;
class Progress;

// The personal list written out as a text file, one block per database song: titles, the
// song's details, its lyrics, its copyright lines, its number and its songbooks.
class ListTransfer
{
public:
    static QString DialogTitle();
    // "Impossible d'écrire le fichier " + name.
    static QString CannotWriteMessage(const QString &path);

    // The whole text (windows-1252, CR LF) of the rows in list order; rows that name no song
    // are skipped.
    static QByteArray Text(Database &db, const PersonalListRows &rows);
    // The block of one song, line by line.
    static QStringList SongBlock(Database &db, int song);
    // Builds the text, then replaces the file with it at once: a failure leaves the file as it
    // was. False when the file could not be written.
    static bool Write(
        Database &db, const PersonalListRows &rows, const QString &path, Progress &progress);
};
