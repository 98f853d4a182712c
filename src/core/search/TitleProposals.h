#pragma once

#include <QString>
#include <functional>

class Database;
class Progress;

// Finds a song by words of its title line: every song whose title line holds the typed words
// in the same order is proposed in turn, from song 1 on, until the user takes one or stops.
class TitleProposals
{
public:
    enum class Answer { Take, Next, Stop };
    using Propose = std::function<Answer(int song, const QString &titleLine)>;

    // The song taken, or 0. The progress shows how far the search went.
    static int Find(Database &db, const QString &typed, Progress &progress, const Propose &propose);
};
