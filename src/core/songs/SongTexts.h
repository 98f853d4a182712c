#pragma once

#include "records/DataFile.h"

#include <QString>

class Database;
template <DataFile Handle> class RecordArray;

// The short texts with which song lists are filled.
class SongTexts
{
public:
    // The right-trimmed title line, a tab and the song number; empty outside 1..SongCount.
    static QString TitleRowText(Database &db, int song);
    // The same from the title lines read in one go, for lists of many songs; song is one of
    // 1..SongCount.
    static QString TitleRowText(const RecordArray<DataFile::Tit> &titles, int song);
    // The in-use songbooks holding the song ("Arc / Zèbre N°4"), six at most, sorted.
    static QString SongbookReferencesText(Database &db, int song);
};
