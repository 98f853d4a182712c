#pragma once

#include <QString>

// Every command of the main window's menus, its toolbar, the song popup menu, and the window
// buttons that open a window of another group. A command is
// available once the window or dialog that carries it out has been given to the router.
enum class Command {
    // "&Initialisation"
    ChoixDossier,
    MiseAJour,
    Indexation,
    EspaceDisque,
    Configuration,
    Sauvegarder,
    Restaurer,
    Quitter,
    // "&Chants"
    Voir,
    VoirDiapositive,
    GererChants,
    ModifierTexte,
    Imprimer,
    // "&Rechercher"
    ChercherTitre,
    ChercherAuteur,
    ChercherTexte,
    ChercherCopyright,
    ChantsTrouves,
    ImprimerChantsTrouves,
    // "&Listes"
    ListerTitres,
    ListerCles,
    ListesPersonnalisees,
    // "Rec&ueils"
    GererRecueils,
    ChantsRecueil,
    RecueilsEtChants,
    // "&Thèmes"
    GererThemes,
    ChantsTheme,
    ThemesEtChants,
    // "&Fenêtres"
    Cascade,
    ToutFermer,
    // "&?"
    TransfertTexte,
    EtatBase,
    SurInternet,
    APropos,
    // Song popup menu only
    ImprimerChant,
    ChantEtThemes,
    // A window's button only: the saved-lists dialog of the personal list window
    ImprimerReunion,
};

// How a command treats the database while a window edits it.
struct CommandRule
{
    // Does nothing, silently, while a window edits.
    bool refusedWhileEditing = false;
    // Closes every child window before it starts.
    bool closesAllFirst = false;
};

CommandRule RuleOf(Command command);
// A readable name for messages and tests ("ChoixDossier").
QString NameOf(Command command);
