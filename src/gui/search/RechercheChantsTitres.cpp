#include "search/RechercheChantsTitres.h"

#include "app/App.h"
#include "search/SongSearch.h"

namespace {

SongSearchWindow::Kind TitleKind()
{
    SongSearchWindow::Kind kind;
    kind.name = QStringLiteral("RechercheChantsTitres");
    kind.caption = QStringLiteral("Recherche d'un chant à partir de l'un de ses titres");
    kind.label = QStringLiteral("Extrait du &titre recherché :");
    kind.boxName = QStringLiteral("Titre");
    kind.search = [](App &app, const QString &extract, Progress &progress) {
        Session &s = app.session;
        return SongSearch::ByTitle(s.songFields, s.database, extract, progress);
    };
    // Authors grow with the window; the titles take what is left.
    kind.columnWidths = [](int windowWidth, int gridWidth) {
        const int authors = int(2500.0 * windowWidth / 8190);
        return std::pair { gridWidth - 600 - authors - 600, authors };
    };
    kind.typeAheadOnUpperCase = true;
    return kind;
}

} // namespace

RechercheChantsTitres::RechercheChantsTitres(App &app, QWidget *parent)
    : SongSearchWindow(app, TitleKind(), parent)
{ }
