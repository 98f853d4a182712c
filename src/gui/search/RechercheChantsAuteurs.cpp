#include "search/RechercheChantsAuteurs.h"

#include "app/App.h"
#include "search/SongSearch.h"

namespace {

SongSearchWindow::Kind AuthorKind()
{
    SongSearchWindow::Kind kind;
    kind.name = QStringLiteral("RechercheChantsAuteurs");
    kind.caption = QStringLiteral("Recherche d'un chant à partir de l'un de ses auteurs");
    kind.label = QStringLiteral("Extrait du nom de l'&auteur :");
    kind.boxName = QStringLiteral("ExtraitNomAuteur");
    kind.search = [](App &app, const QString &extract, Progress &progress) {
        Session &s = app.session;
        return SongSearch::ByAuthor(s.songFields, s.database, extract, progress);
    };
    kind.columnWidths = [](int, int gridWidth) {
        const int half = gridWidth / 2 - 450;
        return std::pair { half, half };
    };
    return kind;
}

} // namespace

RechercheChantsAuteurs::RechercheChantsAuteurs(App &app, QWidget *parent)
    : SongSearchWindow(app, AuthorKind(), parent)
{ }
