#pragma once

class App;

// The last entry of the song menu: the song handed in ContextSongNumber joins the personal list.
class PersonalListAdder
{
public:
    // Asks "Ajouter" with the song's row; Yes appends key, tab and row to the personal list file.
    // Whatever the answer, the open personal list window reloads.
    static void AddToPersonalList(App &app);
};
