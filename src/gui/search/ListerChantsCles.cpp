#include "search/ListerChantsCles.h"

ListerChantsCles::ListerChantsCles(App &app, QWidget *parent)
    : SongListingWindow(app,
        { QStringLiteral("ListerChantsCles"),
            QStringLiteral("Lister les chants dans l'ordre alphabétique des clés"),
            QStringLiteral("A partir du préfixe de &clé :"), SongListing::Order::Keys, 10,
            { QStringLiteral("Clé"), QStringLiteral("N° Ch"), QStringLiteral("Titre"),
                QStringLiteral("Auteur(s)"), QStringLiteral("Tempo") },
            1, 2 },
        parent)
{ }

QList<int> ListerChantsCles::ColumnWidths(double s, int gridWidth) const
{
    return { int(800 * s), int(600 * s), int(4800 * s), int(1800 * s),
        int(gridWidth - 8000 * s - 300) };
}
