#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

class Database;
class Progress;

// The songs of the database in the order of an order file (by title, KVL-OCHT, or by key,
// KVL-OCLE), page by page from a typed prefix.
//
// A listing runs from the first position of the order file whose value is not below the prefix
// (compared by code points, no folding) and then lists every later song, 400 a page. The value
// of the last song listed is handed back for the prefix box to show; it is not compared with:
// songs whose keys agree in the five characters the key order is sorted on (SOL MAJEUR after
// SOL MINEUR) would otherwise drop out of the listing.
class SongListing
{
public:
    static constexpr int kPageRows = 400;

    enum class Order { Titles, Keys };

    struct Page
    {
        // Tab-separated cells: number, titles, Auteur1, Titre1 by title; Cle, number, titles,
        // Auteur1, Tempo by key. In the order file's order.
        QStringList rows;
        // The value of the last song listed (the title line, or the key upper-cased and
        // right-trimmed); empty when the page is empty.
        QString lastValue;
        // The position after the last one read; where the next page starts.
        int next = 1;
        // The page holds 400 rows: there may be more.
        bool full = false;
    };

    // Up to 400 rows from position start on. Order file entries naming no song are skipped.
    static Page List(Database &db, Order order, int start, Progress &progress);
    // Page k (from 1) of the listing from a prefix, from the first position whose value is not
    // below it; a page past the end is empty.
    static Page PageOf(Database &db, Order order, QStringView prefix, int k, Progress &progress);
};
