#pragma once

#include "lists/PersonalListRow.h"
#include "util/FileResult.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

class Folders;

// The personal list file of a database (KVL-REUN): one line per row, the three cells separated
// by tabs, windows-1252, CR LF. The list window, the command line, the song menu, the theme
// windows and the projection all read and write it through here.
class PersonalListFile
{
public:
    // The list holds at most this many rows; lines after them are ignored, and dropped by the
    // next save.
    static constexpr int kMaxRows = 250;

    static QString PathIn(const Folders &folders);

    // The rows of the file's first lines, as the list window loads them.
    static PersonalListRows Rows(const QStringList &lines);
    static QByteArray Bytes(const PersonalListRows &rows);

    // Creates the file empty when it is missing; reads its first kMaxRows lines and no more. A
    // file that cannot be read gives no rows and says so.
    static FileResult Load(const QString &path, PersonalListRows &rows);
    // The rows the list loads that name a song of the database, as the projection takes them:
    // free rows, and numbers that name no song, are left out.
    static PersonalListRows LoadSongs(const QString &path, int songCount);
    // Replaces the whole file at once: a failure leaves the old list as it was.
    static FileResult Save(const QString &path, const PersonalListRows &rows);
    // Adds rows after the last line, with no limit on the rows. A last line without its line
    // end gets one first, so that the first row added does not join it. An existing file that
    // cannot be read or written is left as it was.
    static FileResult Append(const QString &path, const PersonalListRows &rows);
};
