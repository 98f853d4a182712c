#pragma once

#include "search/SongListingWindow.h"

// "Lister les chants dans l'ordre alphabétique des clés": the songs in key order from a typed
// prefix of a key.
class ListerChantsCles : public SongListingWindow
{
    Q_OBJECT
public:
    explicit ListerChantsCles(App &app, QWidget *parent = nullptr);

protected:
    QList<int> ColumnWidths(double s, int gridWidth) const override;
};
