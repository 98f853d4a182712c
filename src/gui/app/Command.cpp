#include "app/Command.h"

#include <iterator>

CommandRule RuleOf(Command command)
{
    switch (command) {
    case Command::ChoixDossier:
    case Command::MiseAJour:
    case Command::Indexation:
    case Command::EspaceDisque:
    case Command::Configuration:
    case Command::Sauvegarder:
    case Command::Restaurer:
    case Command::Quitter:
    case Command::GererRecueils:
    case Command::GererThemes:
        return { true, true };
    case Command::GererChants:
        return { true, false };
    default:
        return {};
    }
}

QString NameOf(Command command)
{
    static const char *const names[] = { "ChoixDossier", "MiseAJour", "Indexation", "EspaceDisque",
        "Configuration", "Sauvegarder", "Restaurer", "Quitter", "Voir", "VoirDiapositive",
        "GererChants", "ModifierTexte", "Imprimer", "ChercherTitre", "ChercherAuteur",
        "ChercherTexte", "ChercherCopyright", "ChantsTrouves", "ImprimerChantsTrouves",
        "ListerTitres", "ListerCles", "ListesPersonnalisees", "GererRecueils", "ChantsRecueil",
        "RecueilsEtChants", "GererThemes", "ChantsTheme", "ThemesEtChants", "Cascade", "ToutFermer",
        "TransfertTexte", "EtatBase", "SurInternet", "APropos", "ImprimerChant", "ChantEtThemes",
        "ImprimerReunion" };
    const auto index = std::size_t(command);
    return index < std::size(names) ? QString::fromLatin1(names[index]) : QString();
}
