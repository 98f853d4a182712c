#pragma once

#include <QPixmap>
#include <QString>

// The program's small pictures (toolbar, window icons, the Ctrl+K hint), drawn rather than
// loaded so that they scale and need no resource files.
class Pictures
{
public:
    static QPixmap IconeVoir();
    static QPixmap PictureImprimante();
    static QPixmap IconeRecueil();
    static QPixmap IconeListe();
    static QPixmap IconeRechercher();
    static QPixmap IconeSortie();
    // The hint shown behind empty result grids.
    static QPixmap Picture_CtrlK();
    static QString CtrlKHintText();
};
