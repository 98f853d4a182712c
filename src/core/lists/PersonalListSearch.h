#pragma once

#include <QString>
#include <functional>

class Database;
class FoundSongs;
class PersonalList;
class Progress;

// The two ways songs are offered for the personal list one by one: the songs whose title line
// holds an extract, and the found songs the list window offers when it first opens.
class PersonalListSearch
{
public:
    enum class Answer { Yes, No, Cancel };
    // How a search ended: it went through every song, or the user stopped it, or a song was
    // to be added to a full list (the caller shows PersonalList::FullMessage()).
    enum class End { Finished, Stopped, Full };

    struct Questions
    {
        // "Ajouter le chant : " + the title line.
        std::function<Answer(const QString &question)> add;
        // "Continuer la recherche ?", asked after each song added: false stops.
        std::function<bool()> goOn;
    };

    static QString AddQuestion(const QString &titleLine);
    static QString ContinueQuestion();

    // Every song from the first whose title line (as stored) holds the extract is offered in
    // turn; the progress shows how far the search went.
    static End SearchAndAdd(Database &db, PersonalList &list, const QString &extract,
        Progress &progress, const Questions &questions);

    // "Ajouter" + CR LF + the song's title row, for each found song in slot order while the
    // list has room; Cancel ends the offer.
    static QString OfferQuestion(Database &db, int song);
    static QString OfferCaption();
    static void OfferFoundSongs(Database &db, PersonalList &list, const FoundSongs &found,
        const std::function<Answer(const QString &question)> &ask);
};
