#pragma once

#include <QString>
#include <functional>

class Database;

// What the database status window counts and the texts it shows them in. Counting reads the
// files in bulk; the callbacks let a window move its gauges as the count goes.
class StatusCounts
{
public:
    using Step = std::function<void(int countSoFar)>;

    // Songs supplied by the publisher (series letter other than "S"); the step runs after each
    // song read.
    static int CountPublisherSongs(Database &db, const Step &afterEachSong = {});
    // Sections of the publisher's text store KVG-CPR (lines starting with "$$"); the step runs
    // after each line read.
    static int CountPublisherTexts(Database &db, const Step &afterEachLine = {});

    // part / whole as a percentage, rounded; 0 when whole is 0.
    static int Gauge(int part, int whole);

    // " 125 chants dont"
    static QString SongsText(int songs);
    // " 120 ont été fournis par NAME."
    static QString PublisherSongsText(int songs, const QString &supplier);
    // " 100 chants ont un texte saisi par NAME"
    static QString PublisherTextsText(int texts, const QString &supplier);
    // " 3 listes personnalisées", " 2 recueils", " 5 thèmes", one per line.
    static QString OtherCountsText(int lists, int songbooks, int themes);
};
