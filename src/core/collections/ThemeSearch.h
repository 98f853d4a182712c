#pragma once

#include <QString>
#include <functional>

class Database;
class Progress;

// The search that proposes songs to add to a theme: every song not in the theme whose title
// line holds the typed words, in song order, until the user stops. Songs already in the theme
// are never proposed; a byte other than "O" or "N" leaves its song out of the theme, so it is
// proposed.
class ThemeSearch
{
public:
    // Returns whether the search goes on.
    using Propose = std::function<bool(int song, const QString &titleLine)>;

    // The marks are read once, when the search starts; the progress shows how far it went.
    static void Run(Database &db, int theme, const QString &extract, Progress &progress,
        const Propose &propose);
};
