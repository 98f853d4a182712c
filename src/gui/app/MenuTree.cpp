#include "app/MenuTree.h"

#include "app/App.h"
#include "app/ShortcutPrecedence.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>

namespace {

// A menu's object name and caption, then its entries.
struct Entry
{
    const char *menuName; // non-null: a new menu starts here, captioned caption
    const char *caption; // nullptr on an entry: caption made from the application title
    Command command;
    const char *shortcut;
    bool separatorBefore;
};

const Entry kTree[] = {
    { "mnuInitialisation", "&Initialisation", {}, "", false },
    { nullptr, "Choix d'un &dossier", Command::ChoixDossier, "", false },
    { nullptr, "&Mise à jour de la base de données", Command::MiseAJour, "", false },
    { nullptr, "Fichiers d'&indexation", Command::Indexation, "", true },
    { nullptr, "Gagner de l'&espace disque", Command::EspaceDisque, "", false },
    { nullptr, "&Configuration", Command::Configuration, "F8", true },
    { nullptr, "&Sauvegarder", Command::Sauvegarder, "", true },
    { nullptr, "&Restaurer", Command::Restaurer, "", false },
    { nullptr, "&Quitter", Command::Quitter, "", true },
    { "mnuChants", "&Chants", {}, "", false },
    { nullptr, "&Voir", Command::Voir, "F3", false },
    { nullptr, "Voir (&Diapositive)", Command::VoirDiapositive, "F2", false },
    { nullptr, "&Gérer les chants", Command::GererChants, "Shift+F3", true },
    { nullptr, "&Modifier le texte d'un chant", Command::ModifierTexte, "Ctrl+Shift+F3", false },
    { nullptr, "&Imprimer", Command::Imprimer, "F4", true },
    { "mnuRechercher", "&Rechercher", {}, "", false },
    { nullptr, "Un chant par son &titre", Command::ChercherTitre, "Ctrl+T", false },
    { nullptr, "Un chant par son &auteur", Command::ChercherAuteur, "Ctrl+A", false },
    { nullptr, "Un chant par son texte", Command::ChercherTexte, "", false },
    { nullptr, "Un &copyright", Command::ChercherCopyright, "", false },
    { nullptr, "&Liste des chants trouvés", Command::ChantsTrouves, "F5", true },
    { nullptr, "&Imprimer les chants trouvés", Command::ImprimerChantsTrouves, "Shift+F4", false },
    { "mnuListes", "&Listes", {}, "", false },
    { nullptr, "Lister des chants (Ordre des &titres)", Command::ListerTitres, "", false },
    { nullptr, "Lister des chants (Ordre des &clés)", Command::ListerCles, "", false },
    { nullptr, "Listes &personnalisées", Command::ListesPersonnalisees, "Ctrl+P", true },
    { "mnuRecueils", "Rec&ueils", {}, "", false },
    { nullptr, "&Gérer les recueils", Command::GererRecueils, "", false },
    { nullptr, "Voir /&Imprimer les chants d'un recueil ", Command::ChantsRecueil, "", true },
    { nullptr, "&Recueils et chants", Command::RecueilsEtChants, "F9", false },
    { "mnuThemes", "&Thèmes", {}, "", false },
    { nullptr, "Gér&er les thèmes", Command::GererThemes, "", false },
    { nullptr, "&Voir les chants d'un thème", Command::ChantsTheme, "", true },
    { nullptr, "&Thèmes et chants", Command::ThemesEtChants, "", false },
    { "mnuFenetres", "&Fenêtres", {}, "", false },
    { nullptr, "En &cascade", Command::Cascade, "", false },
    { nullptr, "&Tout fermer", Command::ToutFermer, "", false },
    { "mnuAide", "&?", {}, "", false },
    { nullptr, "&Transfert de la base au format texte", Command::TransfertTexte, "", false },
    { nullptr, "&Etat de la base de données", Command::EtatBase, "", false },
    { nullptr, nullptr, Command::SurInternet, "", true },
    { nullptr, nullptr, Command::APropos, "Shift+F1", false },
};

QString CaptionFromTitle(Command command)
{
    const QString title = Session::ApplicationTitle();
    return command == Command::SurInternet ? title + QStringLiteral(" sur Internet")
                                           : QStringLiteral("&A propos de ") + title;
}

} // namespace

MenuTree::MenuTree(App &app, QMainWindow &window)
    : QObject(&window)
    , m_app(app)
    , m_window(window)
{
    Build();
    QList<QAction *> actions;
    for (const auto &[command, action] : m_actions)
        actions.append(action);
    new ShortcutPrecedence(window, actions);
    connect(&app.router, &CommandRouter::availabilityChanged, this, &MenuTree::Refresh);
    Refresh();
}

void MenuTree::Build()
{
    QMenuBar *bar = m_window.menuBar();
    QMenu *menu = nullptr;
    for (const Entry &entry : kTree) {
        if (entry.menuName) {
            menu = bar->addMenu(QString::fromUtf8(entry.caption));
            menu->setObjectName(QString::fromLatin1(entry.menuName));
            continue;
        }
        if (entry.separatorBefore)
            menu->addSeparator();
        const QString caption
            = entry.caption ? QString::fromUtf8(entry.caption) : CaptionFromTitle(entry.command);
        QAction *action = menu->addAction(caption);
        action->setObjectName(NameOf(entry.command));
        action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        const Command command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { m_app.router.Run(command); });
        m_actions[command] = action;
    }
    m_windowMenu = Menu(QStringLiteral("mnuFenetres"));
    connect(m_windowMenu, &QMenu::aboutToShow, this, &MenuTree::FillWindowMenu);
}

QAction *MenuTree::Action(Command command) const
{
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

QMenu *MenuTree::Menu(const QString &objectName) const
{
    return m_window.menuBar()->findChild<QMenu *>(objectName);
}

void MenuTree::Refresh()
{
    for (const auto &[command, action] : m_actions)
        action->setEnabled(m_app.router.IsAvailable(command));
}

void MenuTree::FillWindowMenu()
{
    qDeleteAll(m_windowEntries);
    m_windowEntries.clear();
    QMdiArea *area = m_app.children.Area();
    if (!area)
        return;
    const QList<QWidget *> open = m_app.children.Open();
    if (open.isEmpty())
        return;
    m_windowEntries.append(m_windowMenu->addSeparator());
    int number = 0;
    for (QWidget *child : open) {
        QMdiSubWindow *sub = ChildWindows::SubWindowOf(child);
        if (!sub || !sub->isEnabled())
            continue;
        const QString caption = QStringLiteral("&%1 %2").arg(++number).arg(child->windowTitle());
        QAction *entry = m_windowMenu->addAction(caption);
        entry->setCheckable(true);
        entry->setChecked(area->activeSubWindow() == sub);
        const QPointer<QMdiSubWindow> target(sub);
        connect(entry, &QAction::triggered, area, [area, target] {
            if (target)
                area->setActiveSubWindow(target);
        });
        m_windowEntries.append(entry);
    }
}
