#pragma once

#include <QString>

class Database;

// The short texts with which song lists are filled.
class SongTexts
{
public:
    // The right-trimmed title line, a tab and the song number; empty outside 1..SongCount.
    static QString TitleRowText(Database &db, int song);
    // The in-use songbooks holding the song ("Arc / Zèbre N°4"), six at most, sorted.
    static QString SongbookReferencesText(Database &db, int song);
};
