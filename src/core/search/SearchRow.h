#pragma once

#include <QString>
#include <QStringList>

// One row of a song grid as a search or a list fills it: its cells as shown (the song number
// without leading zeros, texts right-trimmed) and the song it stands for.
struct SearchRow
{
    int song = 0;
    QStringList cells;

    // The cells joined by tabs, as the grid takes a row.
    QString Text() const { return cells.join(u'\t'); }
};
