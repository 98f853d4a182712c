#pragma once

class App;
class QWidget;

// Gives the router the songbook and theme windows: the songbook manager ("&Gérer les
// recueils"), the songs of a songbook ("Voir /&Imprimer les chants d'un recueil " and the
// toolbar) and the numbers of a song in the songbooks ("&Recueils et chants", F9, "Chant et
// &recueils").
class CollectionWindows
{
public:
    static void Register(App &app, QWidget *frame);
};
