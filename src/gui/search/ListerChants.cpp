#include "search/ListerChants.h"

ListerChants::ListerChants(App &app, QWidget *parent)
    : SongListingWindow(app,
        { QStringLiteral("ListerChants"), QStringLiteral("Lister les chants"),
            QStringLiteral("A partir du pré&fixe :"), SongListing::Order::Titles, 30,
            { QStringLiteral("N° Ch"), QStringLiteral("Titre traduit ou original"),
                QStringLiteral("Auteur(s)"), QStringLiteral("Titre original") },
            0, 1 },
        parent)
{ }

QList<int> ListerChants::ColumnWidths(double s, int gridWidth) const
{
    return { 600, int(4000 * s), int(2000 * s), int(gridWidth - 900 - 6000 * s) };
}
