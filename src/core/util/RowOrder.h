#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <QList>

// The order of the rows of song grids and of the command line's sorted listings: by a key that
// reads the cell in capitals without accents (Æ and Œ spelt out), so that "école" sorts with
// "ECOLE"; cells with one key go by the cell itself, and equal cells keep the order in which
// they were added. Everything compares by code points, the same on every system and locale.
class RowOrder
{
public:
    static QString Key(QStringView cell);
    // Negative, zero or positive as a sorts before, with or after b.
    static int Compare(QStringView a, QStringView b);
    static bool Less(QStringView a, QStringView b) { return Compare(a, b) < 0; }
    // Sorts rows on one of their cells, equal cells keeping their order.
    static void Sort(QList<QStringList> &rows, int column);
};
