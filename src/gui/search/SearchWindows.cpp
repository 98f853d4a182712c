/*
 * Registers each search and listing command with the router under a window name, with a factory
 * that creates that window when the command is used. It also gives the found-songs store a
 * callback that empties the grids of the found-songs list and print windows, when those are open.
 */
#include "search/SearchWindows.h"

#include "app/App.h"
#include "search/ImprimerChtRecherches.h"
#include "search/ListeRecherche.h"
#include "search/ListerChants.h"
#include "search/ListerChantsCles.h"
#include "search/RechercheChantsAuteurs.h"
#include "search/RechercheChantsTitres.h"
#include "search/RechercheCopyRight.h"
#include "search/Rechercher_Dans_Textes.h"

void SearchWindows::Register(App &app)
{
    // Every factory captures the App by reference, so the App must outlive the router's entries.
    CommandRouter &router = app.router;
    router.SetChildWindow(Command::ChercherTitre, QStringLiteral("RechercheChantsTitres"),
        [&app] { return new RechercheChantsTitres(app); });
    router.SetChildWindow(Command::ChercherAuteur, QStringLiteral("RechercheChantsAuteurs"),
        [&app] { return new RechercheChantsAuteurs(app); });
    router.SetChildWindow(Command::ChantsTrouves, QStringLiteral("ListeRecherche"),
        [&app] { return new ListeRecherche(app); });
    router.SetChildWindow(Command::ImprimerChantsTrouves, QStringLiteral("ImprimerChtRecherches"),
        [&app] { return new ImprimerChtRecherches(app); });
    router.SetChildWindow(Command::ChercherTexte, QStringLiteral("Rechercher_Dans_Textes"),
        [&app] { return new Rechercher_Dans_Textes(app); });
    router.SetChildWindow(Command::ChercherCopyright, QStringLiteral("RechercheCopyRight"),
        [&app] { return new RechercheCopyRight(app); });
    router.SetChildWindow(Command::ListerTitres, QStringLiteral("ListerChants"),
        [&app] { return new ListerChants(app); });
    router.SetChildWindow(Command::ListerCles, QStringLiteral("ListerChantsCles"),
        [&app] { return new ListerChantsCles(app); });
    // A window that is not open, or whose object is not of the expected type, yields a null
    // pointer from qobject_cast and is skipped.
    app.session.foundSongs.SetGridsEmptier([&app] {
        if (auto *list
            = qobject_cast<ListeRecherche *>(app.children.Find(QStringLiteral("ListeRecherche"))))
            list->EmptyGrid();
        if (auto *print = qobject_cast<ImprimerChtRecherches *>(
                app.children.Find(QStringLiteral("ImprimerChtRecherches"))))
            print->EmptyGrid();
    });
}
