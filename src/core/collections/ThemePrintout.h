#pragma once

#include "collections/ThemeSongs.h"
#include "util/TextParagraph.h"

#include <QString>
#include <vector>

class Database;

// The printed list of a theme's chosen songs, as paragraphs for a centred document: the theme's
// name and an empty line, then for each song its title line, number and key over the songbooks
// that hold it.
class ThemePrintout
{
public:
    // "Chants du thème « NAME »", the preview's caption and the PDF file's title.
    static QString Caption(const QString &theme);
    static TextParagraphs Paragraphs(
        Database &db, const QString &theme, const std::vector<ThemeSongRow> &rows);
    static QString NothingChosenMessage();
};
