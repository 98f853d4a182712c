#include "app/Feuille_PopUpMenus.h"

#include "app/App.h"
#include "app/PersonalListAdder.h"
#include "app/Pictures.h"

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
        action->setData(int(&entry - kSongEntries));
    }
}

QAction *Feuille_PopUpMenus::AddEntry(
    QMenu &menu, const QString &name, const QString &caption, int choice)
{
    QAction *action = menu.addAction(caption);
    action->setParent(this);
    action->setObjectName(name);
    action->setData(choice);
    return action;
}

void Feuille_PopUpMenus::BuildProjectionMenu()
{
    using Kind = ProjectionCommand::Kind;
    const auto add = [this](const char *name, const QString &caption, Kind kind) {
        return AddEntry(m_projection, QString::fromLatin1(name), caption, int(kind));
    };
    // Entry 0 is never shown: it only marks where the projection's song entries go.
    add("Liste_0", {}, Kind::None)->setVisible(false);
    m_projection.addSeparator();
    add("Suivant", QStringLiteral("Chants &suivant"), Kind::Next);
    add("Precedent", QStringLiteral("Chant &précédent"), Kind::Previous);
    m_projection.addSeparator();
    add("Autre", QStringLiteral("&Autre chant"), Kind::Other);
    m_projection.addSeparator();
    add("Effacer", QStringLiteral("&Effacer la diapositive"), Kind::Erase);
    add("Reafficher", QStringLiteral("&Ré-afficher le chant"), Kind::Redraw);
    m_projection.addSeparator();
    add("Configurer", QStringLiteral("&Configurer"), Kind::Configure);
    m_projection.addSeparator();
    add("ConfigurationChant", QStringLiteral("Configuration particulière du chant..."),
        Kind::SongSettings);
}

void Feuille_PopUpMenus::BuildExportMenu()
{
    AddEntry(m_export, QStringLiteral("ExporterPDF"), QStringLiteral("Exporter au format PDF"),
        int(ExportCommand::Pdf));
    m_export.addSeparator();
    AddEntry(m_export, QStringLiteral("ImprimerPDF"), QStringLiteral("Imprimer"),
        int(ExportCommand::Print));
}

void Feuille_PopUpMenus::SetProjectionEntries(const QStringList &captions)
{
    qDeleteAll(m_projectionEntries);
    m_projectionEntries.clear();
    QAction *before = m_projection.actions().value(1); // the separator after entry 0
    for (int i = 0; i < captions.size(); ++i) {
        auto *action = new QAction(captions[i], this);
        action->setObjectName(QStringLiteral("Liste_") + QString::number(i + 1));
        action->setData(int(ProjectionCommand::Kind::ListEntry));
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
    QAction *chosen = m_app.prompter().PopupMenu(
        m_songs, defaultEntry->isEnabled() ? defaultEntry : nullptr, globalPos);
    EnableSongEntries(false);
    RunSongEntry(chosen);
}

void Feuille_PopUpMenus::RunSongEntry(QAction *chosen)
{
    if (!chosen || !m_songs.actions().contains(chosen))
        return;
    const SongEntry &entry = kSongEntries[chosen->data().toInt()];
    if (!entry.command) {
        PersonalListAdder::AddToPersonalList(m_app);
        return;
    }
    // The printout needs a song; the other windows ask for one themselves.
    if (*entry.command == Command::ImprimerChant && m_app.session.shared.ContextSongNumber <= 0)
        return;
    m_app.router.Run(*entry.command);
}

ProjectionCommand Feuille_PopUpMenus::ShowProjectionMenu(const QPoint &globalPos)
{
    QAction *chosen
        = m_app.prompter().PopupMenu(m_projection, Entry(QStringLiteral("Autre")), globalPos);
    if (!chosen || !m_projection.actions().contains(chosen))
        return {};
    ProjectionCommand command { ProjectionCommand::Kind(chosen->data().toInt()) };
    if (command.kind == ProjectionCommand::Kind::ListEntry)
        command.entry = int(m_projectionEntries.indexOf(chosen)) + 1;
    return command;
}

ExportCommand Feuille_PopUpMenus::ShowExportMenu(const QPoint &globalPos)
{
    QAction *chosen = m_app.prompter().PopupMenu(m_export, nullptr, globalPos);
    if (!chosen || !m_export.actions().contains(chosen))
        return ExportCommand::None;
    return ExportCommand(chosen->data().toInt());
}
