#pragma once

#include "search/SongListingWindow.h"

// "Lister les chants": the songs in title order from a typed prefix.
class ListerChants : public SongListingWindow
{
    Q_OBJECT
public:
    explicit ListerChants(App &app, QWidget *parent = nullptr);

protected:
    QList<int> ColumnWidths(double s, int gridWidth) const override;
};
