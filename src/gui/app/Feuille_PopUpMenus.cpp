#include "app/Feuille_PopUpMenus.h"

#include "app/App.h"
#include "app/PersonalListAdder.h"
#include "app/Pictures.h"
#include "util/NumberText.h"

#include <optional>

namespace {

struct SongEntry
{
    const char *name;
    const char *caption;
    std::optional<Command> command;
    bool modifiesDatabase;
};

// The song menu; a null name is a separator.
const SongEntry kSongEntries[] = {
    { "Voir_Donnees", "Voir (&Données)", Command::Voir, false },
    { "Voir_Diapo", "&Voir (Diapo)", Command::VoirDiapositive, false },
    { nullptr, nullptr, {}, false },
    { "Modifier", "&Modifier", Command::GererChants, true },
    { "Modifier_Texte", "Modifier le &texte", Command::ModifierTexte, true },
    { nullptr, nullptr, {}, false },
    { "Imprimer", "&Imprimer", Command::ImprimerChant, false },
    { nullptr, nullptr, {}, false },
    { "Chant_et_themes", "Chant et thèmes", Command::ChantEtThemes, true },
    { "Chant_et_recueils", "Chant et &recueils", Command::RecueilsEtChants, true },
    { nullptr, nullptr, {}, false },
    { "Ajouter_ListePersonnalisee", "Ajouter à la liste &personnalisée", {}, true },
};

} // namespace

Feuille_PopUpMenus::Feuille_PopUpMenus(App &app)
    : m_app(app)
    , m_songs(QStringLiteral("Chants"))
    , m_projection(QStringLiteral("Rétroprojection"))
    , m_export(QStringLiteral("Export PDF"))
{
    setObjectName(QStringLiteral("Feuille_PopUpMenus"));
    m_songs.setObjectName(QStringLiteral("Chants"));
    m_projection.setObjectName(QStringLiteral("Retroprojection"));
    m_export.setObjectName(QStringLiteral("ExportPDF"));
    BuildSongMenu();
    BuildProjectionMenu();
    BuildExportMenu();
    m_pictures = {
        { QStringLiteral("Picture_CtrlK"), Pictures::Picture_CtrlK() },
        { QStringLiteral("IconeRecueil"), Pictures::IconeRecueil() },
        { QStringLiteral("IconeListe"), Pictures::IconeListe() },
        { QStringLiteral("IconeRechercher"), Pictures::IconeRechercher() },
        { QStringLiteral("IconeVoir"), Pictures::IconeVoir() },
        { QStringLiteral("IconeSortie"), Pictures::IconeSortie() },
        { QStringLiteral("PictureImprimante"), Pictures::PictureImprimante() },
    };
}

const QPixmap &Feuille_PopUpMenus::Picture(const QString &name) const
{
    static const QPixmap none;
    const auto found = m_pictures.find(name);
    return found == m_pictures.end() ? none : found->second;
}

QAction *Feuille_PopUpMenus::Entry(const QString &name) const
{
    return findChild<QAction *>(name);
}

void Feuille_PopUpMenus::BuildSongMenu()
{
    for (const SongEntry &entry : kSongEntries) {
        if (!entry.name) {
            m_songs.addSeparator();
            continue;
        }
        QAction *action = m_songs.addAction(QString::fromUtf8(entry.caption));
        action->setParent(this);
        action->setObjectName(QString::fromLatin1(entry.name));
        if (entry.command) {
            const Command command = *entry.command;
            connect(action, &QAction::triggered, this, [this, command] {
                // The printout needs a song; the other windows ask for one themselves.
                if (command == Command::ImprimerChant
                    && m_app.session.shared.ContextSongNumber <= 0)
                    return;
                m_app.router.Run(command);
            });
        } else {
            connect(action, &QAction::triggered, this,
                [this] { PersonalListAdder::AddToPersonalList(m_app); });
        }
    }
}

QAction *Feuille_PopUpMenus::AddCommand(
    QMenu &menu, const QString &name, const QString &caption, const QString &command)
{
    QAction *action = menu.addAction(caption);
    action->setParent(this);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this,
        [this, command] { m_app.session.shared.PendingCommand = command; });
    return action;
}

void Feuille_PopUpMenus::BuildProjectionMenu()
{
    // Entry 0 is never shown: it only marks where the projection's song entries go.
    QAction *entry0 = AddCommand(m_projection, QStringLiteral("Liste_0"), {}, QStringLiteral("00"));
    entry0->setVisible(false);
    m_projection.addSeparator();
    AddCommand(m_projection, QStringLiteral("Suivant"), QStringLiteral("Chants &suivant"),
        QStringLiteral("<S>"));
    AddCommand(m_projection, QStringLiteral("Precedent"), QStringLiteral("Chant &précédent"),
        QStringLiteral("<P>"));
    m_projection.addSeparator();
    AddCommand(m_projection, QStringLiteral("Autre"), QStringLiteral("&Autre chant"),
        QStringLiteral("<A>"));
    m_projection.addSeparator();
    AddCommand(m_projection, QStringLiteral("Effacer"), QStringLiteral("&Effacer la diapositive"),
        QStringLiteral("<E>"));
    AddCommand(m_projection, QStringLiteral("Reafficher"), QStringLiteral("&Ré-afficher le chant"),
        QStringLiteral("<R>"));
    m_projection.addSeparator();
    AddCommand(m_projection, QStringLiteral("Configurer"), QStringLiteral("&Configurer"),
        QStringLiteral("<C>"));
    m_projection.addSeparator();
    AddCommand(m_projection, QStringLiteral("ConfigurationChant"),
        QStringLiteral("Configuration particulière du chant..."), QStringLiteral("<CC>"));
}

void Feuille_PopUpMenus::BuildExportMenu()
{
    AddCommand(m_export, QStringLiteral("ExporterPDF"), QStringLiteral("Exporter au format PDF"),
        QStringLiteral("<P>"));
    m_export.addSeparator();
    AddCommand(
        m_export, QStringLiteral("ImprimerPDF"), QStringLiteral("Imprimer"), QStringLiteral("<I>"));
}

void Feuille_PopUpMenus::SetProjectionEntries(const QStringList &captions)
{
    qDeleteAll(m_projectionEntries);
    m_projectionEntries.clear();
    QAction *before = m_projection.actions().value(1); // the separator after entry 0
    for (int i = 0; i < captions.size(); ++i) {
        const QString command = NumberText::TwoDigits(i + 1);
        auto *action = new QAction(captions[i], this);
        action->setObjectName(QStringLiteral("Liste_") + QString::number(i + 1));
        connect(action, &QAction::triggered, this,
            [this, command] { m_app.session.shared.PendingCommand = command; });
        m_projection.insertAction(before, action);
        m_projectionEntries.append(action);
    }
}

void Feuille_PopUpMenus::EnableSongEntries(bool editing, const QStringList &alsoDisabled)
{
    for (const SongEntry &entry : kSongEntries) {
        if (!entry.name)
            continue;
        const QString name = QString::fromLatin1(entry.name);
        QAction *action = Entry(name);
        const bool available = !entry.command || m_app.router.IsAvailable(*entry.command);
        action->setEnabled(
            available && !(editing && entry.modifiesDatabase) && !alsoDisabled.contains(name));
    }
}

void Feuille_PopUpMenus::ShowSongMenu(
    qint16 song, const QPoint &globalPos, const QStringList &alsoDisabled)
{
    EnableSongEntries(m_app.session.shared.IsEditing(), alsoDisabled);
    m_app.session.shared.ContextSongNumber = song;
    m_app.session.shared.ContextReference.clear();
    QAction *defaultEntry = Entry(QStringLiteral("Voir_Donnees"));
    m_app.prompter().PopupMenu(
        m_songs, defaultEntry->isEnabled() ? defaultEntry : nullptr, globalPos);
    EnableSongEntries(false);
}

QString Feuille_PopUpMenus::ShowCommandMenu(
    QMenu &menu, QAction *defaultEntry, const QPoint &globalPos)
{
    QString &pending = m_app.session.shared.PendingCommand;
    pending.clear();
    m_app.prompter().PopupMenu(menu, defaultEntry, globalPos);
    const QString command = pending;
    pending.clear();
    return command;
}

QString Feuille_PopUpMenus::ShowProjectionMenu(const QPoint &globalPos)
{
    return ShowCommandMenu(m_projection, Entry(QStringLiteral("Autre")), globalPos);
}

QString Feuille_PopUpMenus::ShowExportMenu(const QPoint &globalPos)
{
    return ShowCommandMenu(m_export, nullptr, globalPos);
}
