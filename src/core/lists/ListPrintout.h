#pragma once

#include "lists/PersonalListRow.h"
#include "util/TextParagraph.h"

#include <QString>

class Database;

// The printed personal list, as paragraphs for a centred document: the title, the subtitle and
// an empty line, then for each row the key and title over the songbooks that hold its song.
class ListPrintout
{
public:
    // "Liste « TITLE »", the preview's caption and the PDF file's title.
    static QString Caption(const QString &title);
    // The rows as the list window loads them. A number that names no song of the database (free
    // text, 0, negative, above the song count) has no songbooks.
    static TextParagraphs Paragraphs(
        Database &db, const QString &title, const QString &subtitle, const PersonalListRows &rows);
};
