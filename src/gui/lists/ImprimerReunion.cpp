/*
 * A modal dialog with two modes. In editing mode the title boxes and both save buttons are active
 * and the grid of saved lists is hidden. Saving switches to choosing mode, which disables those
 * controls and fills the grid from SavedLists; clicking a row shows the load and delete buttons,
 * captioned with the list's title. Loading copies the stored titles into the boxes and returns to
 * editing. done writes the boxes back to the list settings whichever button closed the dialog.
 */
#include "lists/ImprimerReunion.h"

#include "app/App.h"
#include "app/WindowHelpers.h"
#include "app/WindowLook.h"
#include "lists/ListPrintout.h"
#include "lists/PersonalListFile.h"
#include "lists/SavedLists.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "print/PrintPreview.h"
#include "util/NumberText.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A button caption shows at most this many characters of a list title.
constexpr int kCaptionTitleLength = 20;

// The title box is bold, and the subtitle box italic.
QLineEdit *TitleBox(QWidget *parent, const QString &name, bool bold)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10.5);
    font.setBold(bold);
    font.setItalic(!bold);
    box->setFont(font);
    WindowHelpers::SelectAllOnFocus(box);
    // A tab or a line end pasted into a box would split a line of the saved list's file.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString &text) {
        const QString blanked = PersonalListRow::Blanked(text);
        // The text is replaced only when Blanked changes it, so ordinary typing is left alone.
        // Putting the cursor back keeps the caret from jumping to the end.
        if (blanked == text)
            return;
        const int cursor = box->cursorPosition();
        box->setText(blanked);
        box->setCursorPosition(cursor);
    });
    return box;
}

QPushButton *Button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // With auto-default off, Enter presses only the button marked as default: Enregistrer while
    // editing, Charger once a row is clicked.
    button->setAutoDefault(false);
    return button;
}

// A title shown in a button caption: its "&" are letters, not mnemonics.
QString CaptionText(const QString &title)
{
    // The title is cut first and the ampersands doubled afterwards, so "A&B" becomes "A&&B" and
    // still shows as "A&B".
    return title.left(kCaptionTitleLength).replace(u'&', QStringLiteral("&&"));
}

} // namespace

ImprimerReunion::ImprimerReunion(App &app, QWidget *parent)
    : QDialog(parent ? parent : app.MainWindow())
    , m_app(app)
{
    setObjectName(QStringLiteral("ImprimerReunion"));
    setWindowTitle(QStringLiteral("Gestion des listes personnalisées"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    BuildBoxes();
    BuildButtons();
    // The width is fixed here, and adjustSize later picks the height.
    setFixedWidth(Twips::ToPixels(kWidthTwips));
    const ListSettings &list = app.session.listSettings;
    WindowHelpers::SetStoredText(m_titre, list.ListTitle, SavedLists::kTitleWidth);
    WindowHelpers::SetStoredText(m_sousTitre, list.ListSubtitle, SavedLists::kTitleWidth);
    EnterEditing();
    adjustSize();
    if (const QMainWindow *frame = app.MainWindow())
        WindowHelpers::CentreOverMainWindow(this, frame);
}

void ImprimerReunion::BuildBoxes()
{
    m_titre = TitleBox(this, QStringLiteral("Titre"), true);
    WindowHelpers::InstallUppercase(m_titre);
    m_sousTitre = TitleBox(this, QStringLiteral("SousTitre"), false);
    auto *titleLabel = new QLabel(QStringLiteral("&TITRE DE LA LISTE"), this);
    titleLabel->setObjectName(QStringLiteral("Etiquette1"));
    titleLabel->setBuddy(m_titre);
    auto *subtitleLabel = new QLabel(QStringLiteral("&Sous-Titre"), this);
    subtitleLabel->setObjectName(QStringLiteral("Etiquette2"));
    subtitleLabel->setBuddy(m_sousTitre);
    for (QLabel *label : { titleLabel, subtitleLabel }) {
        WindowLook::MakeCream(label);
        label->setAlignment(Qt::AlignCenter);
    }
    m_listes = new Grid(this);
    m_listes->setObjectName(QStringLiteral("ListeListes"));
    m_listes->SetColumns({ QString(), QString() });
    m_listes->horizontalHeader()->hide();
    m_listes->SetSelection(Grid::Selection::Single);
    // The grid is the dialog's width in pixels, less 24, converted back to twips. Column 1 gets
    // 600 twips and column 0 the rest, less 900.
    const int gridWidth = Twips::FromPixels(Twips::ToPixels(kWidthTwips) - 24);
    m_listes->SetColumnWidthTwips(0, gridWidth - 900);
    m_listes->SetColumnWidthTwips(1, 600);
    m_listes->setMinimumHeight(Twips::ToPixels(3000));
    connect(m_listes, &Grid::rowClicked, this, &ImprimerReunion::RowClicked);
    connect(m_listes, &Grid::rowDoubleClicked, this, [this](int row) {
        // A double click loads a list only when it lands on the selected row.
        if (row >= 0 && m_listes->SelectedRow() == row)
            LoadChosen();
    });
    // BuildButtons adds to this layout, so BuildBoxes must run first.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    layout->addWidget(m_titre);
    layout->addWidget(subtitleLabel);
    layout->addWidget(m_sousTitre);
}

void ImprimerReunion::BuildButtons()
{
    m_enregistrer = Button(
        this, QStringLiteral("Enregistrer"), QStringLiteral("&Enregistrer / Changer de liste"));
    m_nouvelleListe = Button(this, QStringLiteral("NouvelleListe"),
        QStringLiteral("Enregistrer dans une &nouvelle liste"));
    m_charger = Button(this, QStringLiteral("ChargerListe"), QString());
    m_supprimer = Button(this, QStringLiteral("SupprimerListe"), QString());
    m_imprimer = Button(this, QStringLiteral("Imprimer"), QStringLiteral("Aperçu / &Imprimer"));
    m_imprimer->setToolTip(QStringLiteral("Imprimer"));
    m_abandonner = Button(this, QStringLiteral("Abandonner"), QStringLiteral("&Fermer"));
    connect(m_enregistrer, &QPushButton::clicked, this, &ImprimerReunion::SaveAndChoose);
    connect(m_nouvelleListe, &QPushButton::clicked, this, &ImprimerReunion::SaveAsNew);
    connect(m_charger, &QPushButton::clicked, this, &ImprimerReunion::LoadChosen);
    connect(m_supprimer, &QPushButton::clicked, this, &ImprimerReunion::DeleteChosen);
    connect(m_imprimer, &QPushButton::clicked, this, &ImprimerReunion::Print);
    connect(m_abandonner, &QPushButton::clicked, this, &QDialog::reject);
    // The cast holds because BuildBoxes installed a QVBoxLayout.
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    layout->addWidget(m_enregistrer);
    layout->addWidget(m_nouvelleListe);
    // Stretch factor 1 gives any extra height to the grid.
    layout->addWidget(m_listes, 1);
    layout->addWidget(m_charger);
    layout->addWidget(m_supprimer);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_imprimer);
    bottom->addWidget(m_abandonner);
    layout->addLayout(bottom);
}

void ImprimerReunion::EnterEditing()
{
    for (QWidget *control :
        std::initializer_list<QWidget *> { m_titre, m_sousTitre, m_enregistrer, m_nouvelleListe })
        control->setEnabled(true);
    // In editing mode the grid and the load and delete buttons are both hidden and disabled.
    for (QWidget *control : std::initializer_list<QWidget *> { m_listes, m_charger, m_supprimer }) {
        control->hide();
        control->setEnabled(false);
    }
    m_charger->setDefault(false);
    m_enregistrer->setDefault(true);
    m_titre->setFocus();
}

void ImprimerReunion::EnterChoosing()
{
    // The boxes and save buttons stay visible while the grid is in use, only disabled.
    for (QWidget *control :
        std::initializer_list<QWidget *> { m_titre, m_sousTitre, m_enregistrer, m_nouvelleListe })
        control->setEnabled(false);
    m_enregistrer->setDefault(false);
    FillGrid();
    m_listes->show();
    m_listes->setEnabled(true);
    m_listes->setFocus();
}

void ImprimerReunion::FillGrid()
{
    Grid &grid = *m_listes;
    grid.SetRedraw(false);
    grid.Clear();
    for (const SavedListRow &row : SavedLists::Rows(m_app.session.database))
        grid.AddRow(row.title + u'\t' + NumberText::Hashes(row.number));
    WindowHelpers::StripeRows(grid);
    grid.SetRedraw(true);
    // With no row selected, the load and delete buttons stay hidden until a row is clicked.
    grid.SetSelectedRow(-1);
    for (QPushButton *button : { m_charger, m_supprimer }) {
        button->hide();
        button->setEnabled(false);
    }
    m_charger->setDefault(false);
}

bool ImprimerReunion::Save(bool newList)
{
    Session &session = m_app.session;
    // On failure the message is shown and the focus goes back to the title; the callers then stay
    // in editing mode.
    const SavedListResult saved = SavedLists::Save(session.database, session.listSettings,
        m_titre->text(), m_sousTitre->text(), PersonalListFile::PathIn(session.folders), newList);
    if (saved.Ok())
        return true;
    m_app.prompter().Error(saved.message);
    m_titre->setFocus();
    return false;
}

void ImprimerReunion::SaveAndChoose()
{
    const PromptAnswer answer = m_app.prompter().Ask(
        QStringLiteral("Enregistrer la liste personnalisée courante"), PromptButtons::YesNo);
    // Answering No skips the save but still switches to choosing; only a failed save keeps the
    // dialog in editing mode.
    if (answer == PromptAnswer::Yes && !Save(false))
        return;
    EnterChoosing();
}

void ImprimerReunion::SaveAsNew()
{
    if (Save(true))
        EnterChoosing();
}

void ImprimerReunion::RowClicked(int row)
{
    // A click counts only when it left that row selected.
    if (row < 0 || m_listes->SelectedRow() != row)
        return;
    const QString title = CaptionText(ChosenTitle());
    m_charger->setText(QStringLiteral("&Charger : ") + title);
    m_supprimer->setText(QStringLiteral("&Supprimer la liste : ") + title);
    for (QPushButton *button : { m_charger, m_supprimer }) {
        button->show();
        button->setEnabled(true);
    }
    m_charger->setDefault(true);
}

int ImprimerReunion::ChosenNumber() const
{
    const int row = m_listes->SelectedRow();
    // A number cell that does not parse gives 0, which LoadChosen and DeleteChosen treat as no
    // choice.
    return row < 0 ? 0 : m_listes->CellText(row, 1).toInt();
}

QString ImprimerReunion::ChosenTitle() const
{
    const int row = m_listes->SelectedRow();
    return row < 0 ? QString() : m_listes->CellText(row, 0);
}

void ImprimerReunion::LoadChosen()
{
    const int number = ChosenNumber();
    if (number == 0)
        return;
    Session &session = m_app.session;
    ListSettings &list = session.listSettings;
    const SavedListResult loaded = SavedLists::Load(
        session.database, list, number, PersonalListFile::PathIn(session.folders));
    if (!loaded.Ok()) {
        m_app.prompter().Error(loaded.message);
        return;
    }
    // SavedLists::Load has filled the list settings, and the boxes are refreshed from them.
    WindowHelpers::SetStoredText(m_titre, list.ListTitle, SavedLists::kTitleWidth);
    WindowHelpers::SetStoredText(m_sousTitre, list.ListSubtitle, SavedLists::kTitleWidth);
    EnterEditing();
}

void ImprimerReunion::DeleteChosen()
{
    const int number = ChosenNumber();
    if (number == 0)
        return;
    const PromptAnswer answer = m_app.prompter().Ask(
        QStringLiteral("Etes-vous sûr de vouloir supprimer la liste : ") + ChosenTitle(),
        PromptButtons::YesNo, 2);
    if (answer != PromptAnswer::Yes)
        return;
    const SavedListResult deleted = SavedLists::Delete(m_app.session.database, number);
    if (!deleted.Ok())
        m_app.prompter().Error(deleted.message);
    // The grid is refilled even when the delete fails, which also clears the selection.
    FillGrid();
}

void ImprimerReunion::Print()
{
    Session &session = m_app.session;
    PersonalListRows rows;
    const FileResult read = PersonalListFile::Load(PersonalListFile::PathIn(session.folders), rows);
    // A read error is reported, but the preview still opens with whatever rows were read.
    if (!read.Ok())
        m_app.prompter().Error(read.Message());
    PrintPreview::ShowParagraphs(m_app, ListPrintout::Caption(m_titre->text()),
        ListPrintout::Paragraphs(session.database, m_titre->text(), m_sousTitre->text(), rows),
        this);
}

void ImprimerReunion::done(int result)
{
    // Runs for every result, Fermer included, so the titles typed in the boxes are kept in the
    // list settings.
    ListSettings &list = m_app.session.listSettings;
    list.ListTitle = m_titre->text();
    list.ListSubtitle = m_sousTitre->text();
    QDialog::done(result);
}
