#pragma once

class App;

// Gives the router the song windows: the viewer ("&Voir", "Voir (&Données)"), the song manager
// ("&Gérer les chants", "&Modifier") and the lyrics editor ("&Modifier le texte d'un chant",
// "Modifier le &texte").
class SongWindows
{
public:
    static void Register(App &app);
};
