#pragma once

#include "search/SongSearchWindow.h"

// "Recherche d'un chant à partir de l'un de ses auteurs": the songs one of whose two authors
// holds the extract, with their display title and the matching authors.
class RechercheChantsAuteurs : public SongSearchWindow
{
    Q_OBJECT
public:
    explicit RechercheChantsAuteurs(App &app, QWidget *parent = nullptr);
};
