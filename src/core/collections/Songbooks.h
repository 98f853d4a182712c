#pragma once

#include "records/RecueilRecord.h"

#include <QString>
#include <vector>

class Database;

// One songbook as the lists show it: its record number and its record.
struct SongbookEntry
{
    int number = 0;
    RecueilRecord record;
};

// What became of a songbook written: its record number, or the message to show (error icon)
// when nothing was written.
struct SongbookWrite
{
    int songbook = 0;
    QString message;
    bool Ok() const { return message.isEmpty(); }
};

// The songbooks of KVL-REC: listed, added and modified. Records are never deleted; at most 200
// are added (the abbreviation table has slots 1 to 200), though a file holding more is listed
// and edited all the same. Each write is one 66-byte record in place, and the abbreviation
// table follows it at once, so references change with it.
class Songbooks
{
public:
    static constexpr int kMaxSongbooks = 200;
    static constexpr int kNameWidth = 35;
    static constexpr int kAbbreviationWidth = 8;
    static constexpr int kPublisherWidth = 20;

    // Every songbook in record order, or only those in use (InUse "O").
    static std::vector<SongbookEntry> List(Database &db, bool inUseOnly = false);
    // Neither empty once right-trimmed, nor a text that reads as a number: "12 " and "1E3" would
    // make references that read as song numbers.
    static bool IsValidAbbreviation(const QString &abbreviation);
    static bool CanAdd(const Database &db);
    // A new songbook (PublisherNumber 0) made of the fields of record; record n = count + 1.
    static SongbookWrite Add(Database &db, const RecueilRecord &fields);
    // Songbook n gets the name, abbreviation, publisher and use of fields; its PublisherNumber
    // is kept.
    static SongbookWrite Modify(Database &db, int songbook, const RecueilRecord &fields);
    // The record a songbook's fields make: texts cut to their widths, InUse "O" or "N".
    static RecueilRecord Fitted(const RecueilRecord &fields, qint16 publisherNumber);

    static QString TooManyMessage();
    static QString AbbreviationMessage();
    // "Impossible d'écrire le fichier " and the file.
    static QString WriteFailureMessage(const QString &path);
};
