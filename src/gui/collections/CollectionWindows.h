#pragma once

class App;
class QWidget;

// Gives the router the songbook and theme windows: the songbook manager ("&Gérer les
// recueils"), the songs of a songbook ("Voir /&Imprimer les chants d'un recueil " and the
// toolbar), the numbers of a song in the songbooks ("&Recueils et chants", F9, "Chant et
// &recueils"), the theme manager ("Gér&er les thèmes"), the songs of a theme ("&Voir les chants
// d'un thème"), themes and songs ("&Thèmes et chants") and the themes of one song ("Chant et
// thèmes" of the song menu).
class CollectionWindows
{
public:
    static void Register(App &app, QWidget *frame);
};
