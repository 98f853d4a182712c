#pragma once

class App;

// Gives the router the search and listing windows: the searches by title (Ctrl+T,
// RechercheChantsTitres), by author (Ctrl+A, RechercheChantsAuteurs) and by the words of the
// lyrics ("Un chant par son texte", Rechercher_Dans_Textes), the found-songs list (F5,
// ListeRecherche) and printing (Shift+F4, ImprimerChtRecherches), "Un &copyright"
// (RechercheCopyRight), "Lister des chants (Ordre des &titres)" (ListerChants) and "Lister des
// chants (Ordre des &clés)" (ListerChantsCles). Every change of the found songs empties the
// grids of the two found-songs windows, which refill when next activated.
class SearchWindows
{
public:
    static void Register(App &app);
};
