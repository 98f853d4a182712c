#include "collections/Gestion_Recueils.h"

#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/WindowHelpers.h"
#include "collections/SongbookGrid.h"
#include "platform/DialogFrame.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "songs/SongsLook.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kWidth = 7320;
constexpr int kHeight = 5700;
constexpr int kBoxLeft = 2280;

} // namespace

Gestion_Recueils::Gestion_Recueils(App &app, QWidget *parent)
    : QDialog(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("Gestion_Recueils"));
    DialogFrame::Apply(this);
    setWindowIcon(QIcon(app.Popups().Picture(QStringLiteral("IconeRecueil"))));
    setFixedSize(Twips::ToPixels(kWidth, kHeight));
    m_list = SongbookGrid::Make(this);
    SongsLook::Place(m_list, 120, 120, 5520, 3000);
    SongbookGrid::FitColumns(*m_list);
    m_modifier = SongsLook::Button(this, QStringLiteral("Modifier"), QStringLiteral("&Modifier"));
    m_ajouter = SongsLook::Button(this, QStringLiteral("Ajouter"), QStringLiteral("&Ajouter"));
    m_quitter = SongsLook::Button(this, QStringLiteral("Quitter"), QStringLiteral("&Fermer"));
    SongsLook::Place(m_modifier, 5880, 120, 1215, 360);
    SongsLook::Place(m_ajouter, 5880, 600, 1215, 360);
    SongsLook::Place(m_quitter, 5880, 2760, 1215, 360);

    m_name = Box(QStringLiteral("NomRecueil"), 35);
    m_publisher = Box(QStringLiteral("NomEditeur"), 20);
    m_abbreviation = Box(QStringLiteral("NomAbregeDuRecueil"), 8);
    const std::pair<QLineEdit *, const char *> boxes[] = {
        { m_name, "Nom du &recueil" },
        { m_publisher, "Nom de l'&éditeur" },
        { m_abbreviation, "&Nom abrégé du recueil" },
    };
    const int widths[] = { 4920, 3000, 1320 };
    for (int i = 0; i < 3; ++i) {
        const int top = 3360 + 420 * i;
        SongsLook::Place(
            SongsLook::Caption(this, QString::fromUtf8(boxes[i].second), boxes[i].first), 120,
            top + 45, kBoxLeft - 180, 285);
        SongsLook::Place(boxes[i].first, kBoxLeft, top, widths[i], 345);
    }
    m_inUse = new QCheckBox(QStringLiteral("Recueil utili&sé"), this);
    m_inUse->setObjectName(QStringLiteral("Liste"));
    m_inUse->setFont(SongsLook::Arial(8.25));
    SongsLook::Place(m_inUse, kBoxLeft, 4640, 2400, 300);
    m_valider = SongsLook::Button(this, QStringLiteral("Valider"), QStringLiteral("&Valider"));
    m_annuler = SongsLook::Button(this, QStringLiteral("Annuler"), QStringLiteral("&Abandonner"));
    SongsLook::Place(m_valider, kWidth / 2 - 1215 - 60, 5160, 1215, 360);
    SongsLook::Place(m_annuler, kWidth / 2 + 60, 5160, 1215, 360);

    connect(m_list, &Grid::rowClicked, this, &Gestion_Recueils::ShowSongbook);
    connect(m_list, &Grid::rowDoubleClicked, this, [this](int row) {
        ShowSongbook(row);
        if (m_modifier->isEnabled())
            Modify();
    });
    connect(m_modifier, &QPushButton::clicked, this, &Gestion_Recueils::Modify);
    connect(m_ajouter, &QPushButton::clicked, this, &Gestion_Recueils::Add);
    connect(m_quitter, &QPushButton::clicked, this, &Gestion_Recueils::reject);
    connect(m_valider, &QPushButton::clicked, this, &Gestion_Recueils::Store);
    connect(m_annuler, &QPushButton::clicked, this, &Gestion_Recueils::EnterIdleState);

    SongbookGrid::Fill(*m_list, Songbooks::List(app.session.database));
    EnterIdleState();
}

QLineEdit *Gestion_Recueils::Box(const QString &name, int maxLength)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setFont(SongsLook::Arial(9.75));
    WindowHelpers::InstallUppercase(box);
    WindowHelpers::SelectAllOnFocus(box);
    return box;
}

void Gestion_Recueils::EnterIdleState()
{
    m_editing = false;
    setWindowTitle(QStringLiteral("Gestion des recueils"));
    m_ajouter->setEnabled(true);
    m_ajouter->setDefault(true);
    m_quitter->setEnabled(true);
    m_list->setEnabled(true);
    m_list->clearSelection();
    for (QLineEdit *box : { m_name, m_publisher, m_abbreviation }) {
        box->clear();
        box->setEnabled(false);
    }
    m_inUse->setChecked(false);
    m_inUse->setEnabled(false);
    m_valider->setEnabled(false);
    m_annuler->setEnabled(false);
    m_modifier->setEnabled(false);
    m_modifier->setDefault(false);
    m_songbook = 0;
    m_row = -1;
}

void Gestion_Recueils::EnterEditingState(const QString &caption)
{
    m_editing = true;
    setWindowTitle(caption);
    for (QPushButton *button : { m_modifier, m_ajouter, m_quitter })
        button->setEnabled(false);
    m_list->setEnabled(false);
    for (QLineEdit *box : { m_name, m_publisher, m_abbreviation })
        box->setEnabled(true);
    m_inUse->setEnabled(true);
    m_valider->setEnabled(true);
    m_valider->setDefault(true);
    m_annuler->setEnabled(true);
    m_name->setFocus();
}

void Gestion_Recueils::ShowSongbook(int row)
{
    const int songbook = row < 0 ? 0 : m_list->ItemData(row);
    const std::optional<RecueilRecord> record = m_app.session.database.ReadSongbook(songbook);
    if (!record)
        return;
    m_songbook = songbook;
    m_row = row;
    WindowHelpers::SetStoredText(m_name, record->NomRecueil, Songbooks::kNameWidth);
    WindowHelpers::SetStoredText(m_publisher, record->NomEditeur, Songbooks::kPublisherWidth);
    WindowHelpers::SetStoredText(
        m_abbreviation, record->NomAbregeDuRecueil, Songbooks::kAbbreviationWidth);
    m_inUse->setChecked(record->IsInUse());
    m_modifier->setEnabled(true);
    m_modifier->setDefault(true);
}

void Gestion_Recueils::Modify()
{
    if (m_songbook == 0)
        return;
    EnterEditingState(QStringLiteral("Modifier un recueil"));
}

void Gestion_Recueils::Add()
{
    if (!Songbooks::CanAdd(m_app.session.database)) {
        m_ajouter->setEnabled(false);
        m_app.prompter().Error(Songbooks::TooManyMessage());
        return;
    }
    for (QLineEdit *box : { m_name, m_publisher, m_abbreviation })
        box->clear();
    m_inUse->setChecked(true);
    m_songbook = m_app.session.database.Counts().SongbookCount + 1;
    m_row = -1;
    EnterEditingState(QStringLiteral("Ajouter un recueil"));
}

void Gestion_Recueils::Store()
{
    Database &db = m_app.session.database;
    RecueilRecord fields;
    fields.NomRecueil = m_name->text();
    fields.NomEditeur = m_publisher->text();
    fields.NomAbregeDuRecueil = m_abbreviation->text();
    fields.InUse = m_inUse->isChecked() ? QStringLiteral("O") : QStringLiteral("N");
    const bool adding = m_row < 0;
    const SongbookWrite written
        = adding ? Songbooks::Add(db, fields) : Songbooks::Modify(db, m_songbook, fields);
    if (!written.Ok()) {
        m_app.prompter().Error(written.message);
        if (!Songbooks::IsValidAbbreviation(fields.NomAbregeDuRecueil))
            m_abbreviation->setFocus();
        return;
    }
    m_list->SetRedraw(false);
    if (!adding)
        m_list->RemoveRow(m_row);
    SongbookGrid::AddRow(*m_list, { written.songbook, *db.ReadSongbook(written.songbook) });
    WindowHelpers::StripeRows(*m_list);
    m_list->SetRedraw(true);
    EnterIdleState();
}

void Gestion_Recueils::reject()
{
    // Escape is "&Abandonner" while editing, "&Fermer" otherwise.
    if (m_editing)
        EnterIdleState();
    else
        QDialog::reject();
}

void Gestion_Recueils::closeEvent(QCloseEvent *event)
{
    if (m_editing) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
