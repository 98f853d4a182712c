#include "collections/Gestion_Themes.h"

#include "app/App.h"
#include "app/WindowHelpers.h"
#include "app/WindowLook.h"
#include "collections/ThemeGrid.h"
#include "collections/Themes.h"
#include "platform/DialogFrame.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "records/RecordBytes.h"
#include "songs/SongsLook.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

namespace {

constexpr int kWidth = 5670;
constexpr int kHeight = 4680;
constexpr int kBandTop = 3300;

} // namespace

Gestion_Themes::Gestion_Themes(App &app, QWidget *parent)
    : QDialog(parent ? parent : app.MainWindow())
    , m_app(app)
{
    setObjectName(QStringLiteral("Gestion_Themes"));
    DialogFrame::Apply(this);
    setFixedSize(Twips::ToPixels(kWidth, kHeight));
    BuildControls();
    ThemeGrid::Fill(*m_themes, app.session.database);
    Browse();
}

void Gestion_Themes::BuildControls()
{
    m_themes = ThemeGrid::Make(this, true);
    SongsLook::Place(m_themes, 60, 60, 3900, 3120);
    auto button = [this](const char *name, const QString &caption, int x, int y, int width) {
        QPushButton *b = SongsLook::Button(this, QString::fromLatin1(name), caption);
        b->setAutoDefault(false);
        SongsLook::Place(b, x, y, width, 420);
        return b;
    };
    m_modifier = button("Modifier", QStringLiteral("&Modifier"), 4080, 60, 1500);
    m_ajouter = button("Ajouter", QStringLiteral("&Ajouter"), 4080, 540, 1500);
    m_fermer = button("Fermer", QStringLiteral("&Fermer"), 4080, 2760, 1500);
    auto *band = new QFrame(this);
    band->setObjectName(QStringLiteral("Cadre1"));
    SongsLook::SetBackground(band, WindowLook::kCream);
    SongsLook::Place(band, 0, kBandTop, kWidth, kHeight - kBandTop);
    m_designation = new QLineEdit(this);
    m_designation->setObjectName(QStringLiteral("Designation"));
    m_designation->setMaxLength(kNameLength);
    m_designation->setFont(SongsLook::Arial(9.75, true));
    WindowHelpers::InstallUppercase(m_designation);
    WindowHelpers::SelectAllOnFocus(m_designation);
    QLabel *caption = SongsLook::Caption(this, QStringLiteral("&Libellé du thème"), m_designation);
    SongsLook::SetBackground(caption, WindowLook::kCream);
    SongsLook::Place(caption, 120, kBandTop + 90, 2400, 240);
    SongsLook::Place(m_designation, 120, kBandTop + 360, kWidth - 240, 360);
    m_valider = button("Valider", QStringLiteral("&Valider"), 1320, kBandTop + 840, 1440);
    m_abandonner = button("Abandonner", QStringLiteral("&Abandonner"), 2880, kBandTop + 840, 1440);
    connect(m_themes, &Grid::rowClicked, this, &Gestion_Themes::ChooseRow);
    connect(m_themes, &Grid::rowDoubleClicked, this, [this](int row) {
        ChooseRow(row);
        Modify();
    });
    connect(m_modifier, &QPushButton::clicked, this, &Gestion_Themes::Modify);
    connect(m_ajouter, &QPushButton::clicked, this, &Gestion_Themes::Add);
    connect(m_fermer, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_valider, &QPushButton::clicked, this, &Gestion_Themes::Validate);
    connect(m_abandonner, &QPushButton::clicked, this, &Gestion_Themes::Abandon);
}

void Gestion_Themes::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    WindowHelpers::CentreOverMainWindow(this, m_app.MainWindow());
}

void Gestion_Themes::Browse()
{
    m_editing = false;
    setWindowTitle(QStringLiteral("Gestion des thèmes"));
    m_ajouter->setEnabled(true);
    m_ajouter->setDefault(true);
    m_fermer->setEnabled(true);
    m_modifier->setEnabled(false);
    m_modifier->setDefault(false);
    m_themes->setEnabled(true);
    m_themes->clearSelection();
    m_designation->clear();
    m_designation->setEnabled(false);
    m_valider->setEnabled(false);
    m_valider->setDefault(false);
    m_abandonner->setEnabled(false);
}

void Gestion_Themes::Edit()
{
    m_editing = true;
    m_modifier->setEnabled(false);
    m_ajouter->setEnabled(false);
    m_ajouter->setDefault(false);
    m_fermer->setEnabled(false);
    m_themes->setEnabled(false);
    m_designation->setEnabled(true);
    m_valider->setEnabled(true);
    m_valider->setDefault(true);
    m_abandonner->setEnabled(true);
    m_designation->setFocus();
}

void Gestion_Themes::ChooseRow(int row)
{
    if (m_editing || row < 0)
        return;
    m_theme = ThemeGrid::ThemeOf(*m_themes, row);
    m_row = row;
    WindowHelpers::SetStoredText(m_designation, m_themes->CellText(row, 0), kNameLength);
    m_modifier->setEnabled(true);
    m_ajouter->setDefault(false);
    m_modifier->setDefault(true);
}

void Gestion_Themes::Modify()
{
    if (m_editing || m_theme == 0 || m_row < 0)
        return;
    setWindowTitle(QStringLiteral("Modifier le libellé d'un thème"));
    Edit();
}

void Gestion_Themes::Add()
{
    if (m_editing)
        return;
    Edit();
    setWindowTitle(QStringLiteral("Ajouter un thème"));
    m_theme = m_app.session.database.Counts().ThemeCount + 1;
    m_row = -1;
    m_designation->clear();
}

void Gestion_Themes::Validate()
{
    if (!m_editing)
        return;
    const QString name = m_designation->text();
    const bool adding = m_theme > m_app.session.database.Counts().ThemeCount;
    const Themes::Result result = m_theme == 0 || RecordBytes::RightTrimmed(name).isEmpty()
        ? Themes::Result { Themes::Outcome::EmptyName, m_theme, {} }
        : Themes::Save(m_app.session.database, m_theme, name);
    if (result.Ok()) {
        if (!adding)
            m_themes->RemoveRow(m_row);
        const int row = m_themes->AddRow(
            RecordBytes::RightTrimmed(RecordBytes::Fit(name, Themes::kNameWidth)));
        m_themes->SetItemData(row, qint16(result.theme));
        WindowHelpers::StripeRows(*m_themes);
    } else if (result.outcome != Themes::Outcome::EmptyName) {
        m_app.prompter().Error(result.message);
    }
    m_theme = 0;
    m_row = -1;
    Browse();
}

void Gestion_Themes::Abandon()
{
    m_theme = 0;
    m_row = -1;
    Browse();
}

void Gestion_Themes::reject()
{
    // Escape is "&Abandonner" while editing, "&Fermer" otherwise.
    if (m_editing)
        Abandon();
    else
        QDialog::reject();
}

void Gestion_Themes::closeEvent(QCloseEvent *event)
{
    if (m_editing) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
