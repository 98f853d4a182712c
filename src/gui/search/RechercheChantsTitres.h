#pragma once

#include "search/SongSearchWindow.h"

// "Recherche d'un chant à partir de l'un de ses titres": the songs one of whose four titles
// holds the extract, with the matching titles and author 1.
class RechercheChantsTitres : public SongSearchWindow
{
    Q_OBJECT
public:
    explicit RechercheChantsTitres(App &app, QWidget *parent = nullptr);
};
