#pragma once

#include "lists/PersonalListSearch.h"

#include <functional>

class App;
class PersonalList;
class QProgressBar;

// The personal list operations that ask the user: the search with its questions, the offer of
// the found songs, the text transfer with its file dialog, and the question before emptying.
class ReunionDialogs
{
public:
    // The caption of the list's questions.
    static QString Caption(App &app);
    // Shows "Impossible d'ajouter d'autres chants" when the list fills up; shown runs after each
    // song added, before the question whether to go on.
    static void Search(App &app, PersonalList &list, const QString &extract, QProgressBar *bar,
        const std::function<void()> &shown);
    static void OfferFoundSongs(App &app, PersonalList &list);
    static void TransferToText(App &app, const PersonalList &list);
    static bool ConfirmClear(App &app);
};
