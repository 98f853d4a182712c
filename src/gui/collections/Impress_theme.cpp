/*
 * Shows the themes in a sorted grid and, for the one clicked, its songs in a second grid that
 * allows several rows to be selected. ChooseTheme stores the theme number and name, then FillSongs
 * rebuilds the songs from the database. The selected songs go either to a print preview built by
 * ThemePrintout or onto the end of the personal list file. When the window stops being the active
 * sub-window, or closes, every song number shown becomes the session's found songs. When another
 * window empties the song grid, m_theme is kept, so Activated refills the grid.
 */
#include "collections/Impress_theme.h"

#include "app/App.h"
#include "app/SongGridMenus.h"
#include "app/WindowHelpers.h"
#include "collections/ThemeGrid.h"
#include "collections/ThemePrintout.h"
#include "collections/ThemeSongs.h"
#include "lists/PersonalListFile.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "print/PrintGridTable.h"
#include "print/PrintPreview.h"
#include "songs/SongsLook.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>

namespace {

// Sizes are in twips, and the window is fixed at 9555 by 5550.
constexpr int kWidth = 9555;
constexpr int kHeight = 5550;
constexpr int kSongsLeft = 3180;
// The song grid starts 3180 twips in and keeps a 60-twip margin on the right: 9555 - 3180 - 60 =
// 6315 twips wide.
constexpr int kSongsWidth = kWidth - kSongsLeft - 60;

} // namespace

Impress_theme::Impress_theme(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(QLatin1String(kName));
    setWindowTitle(QStringLiteral("Consultation / Impression de la liste des chants d'un thème"));
    setFixedSize(Twips::ToPixels(kWidth, kHeight));
    m_themes = ThemeGrid::Make(this, true);
    SongsLook::Place(m_themes, 60, 60, 3000, 4380);
    m_nom = SongsLook::DataLabel(this, QStringLiteral("Nom_Theme"));
    m_nom->setFont(SongsLook::Arial(12, true));
    m_nom->setAlignment(Qt::AlignCenter);
    m_nom->setWordWrap(true);
    SongsLook::Place(m_nom, 60, 4560, 3000, 900);
    m_songs = new Grid(this);
    m_songs->SetColumns(
        { QStringLiteral("Clé"), QStringLiteral("Titre (Auteur)"), QStringLiteral("N° BDD") });
    m_songs->SetColumnKey(1, QStringLiteral("Titre"));
    m_songs->SetSelection(Grid::Selection::Multiple);
    m_songs->SetColumnWidthTwips(0, 1000);
    // The title column takes what the key and number columns leave: 6315 - 2100 = 4215, so the
    // three columns total 6015 of the 6315.
    m_songs->SetColumnWidthTwips(1, kSongsWidth - 2100);
    m_songs->SetColumnWidthTwips(2, 800);
    // PrepareSongGrid sorts on the column keyed "Titre", which is why column 1 is given that key
    // just above.
    ThemeGrid::PrepareSongGrid(app, *m_songs);
    SongsLook::Place(m_songs, kSongsLeft, 60, kSongsWidth, 3900);
    // The context menus read song numbers from column 2, "N° BDD".
    SongGridMenus::Attach(app, *m_songs, 2);
    BuildButtons();
    // Fill clears the selection, so no theme is chosen at start and m_theme stays 0.
    ThemeGrid::Fill(*m_themes, app.session.database);
    connect(m_themes, &Grid::rowClicked, this, &Impress_theme::ChooseTheme);
    // Ctrl+K fires while the focus is anywhere inside this window, and prints the whole song
    // table, three columns, under the theme name shown in m_nom.
    auto *ctrlK = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    ctrlK->setContext(Qt::WidgetWithChildrenShortcut);
    connect(ctrlK, &QShortcut::activated, this,
        [this] { PrintGridTable::Run(m_app, *m_songs, 3, m_nom->text(), true); });
}

void Impress_theme::BuildButtons()
{
    auto button = [this](const char *name, const QString &caption, int x, int y, int width) {
        QPushButton *b = SongsLook::Button(this, QString::fromLatin1(name), caption);
        SongsLook::Place(b, x, y, width, 420);
        return b;
    };
    // The left edge of the right-hand button column is 9555 - 60 - 1700 = 7795, so those 1700-wide
    // buttons end 60 twips from the edge.
    const int right = kWidth - 60 - 1700;
    // The two wide buttons fill the space from the song grid's left edge to that column, less a
    // 120 gap: 7795 - 3180 - 120 = 4495 twips.
    QPushButton *print
        = button("Imprimer", QStringLiteral("Aperçu / &impression de la liste des chants choisis"),
            kSongsLeft, 4080, right - kSongsLeft - 120);
    QPushButton *add = button("AjouterListe",
        QStringLiteral("Ajouter les chants choisis à la liste personnalisée"), kSongsLeft, 4560,
        right - kSongsLeft - 120);
    QPushButton *all
        = button("ToutSelectionner", QStringLiteral("Tout &sélectionner"), right, 4080, 1700);
    QPushButton *none
        = button("ToutDeselectionner", QStringLiteral("Tout désélectionner"), right, 4560, 1700);
    QPushButton *quitter = button("Quitter", QStringLiteral("&Fermer"), right, 5040, 1700);
    print->setDefault(true);
    connect(print, &QPushButton::clicked, this, &Impress_theme::Print);
    connect(add, &QPushButton::clicked, this, &Impress_theme::AddToPersonalList);
    // Redraw is suspended so the grid repaints once for the whole selection change.
    connect(all, &QPushButton::clicked, this, [this] {
        m_songs->SetRedraw(false);
        m_songs->SelectAllRows(true);
        m_songs->SetRedraw(true);
    });
    connect(none, &QPushButton::clicked, this, [this] {
        m_songs->SetRedraw(false);
        m_songs->SelectAllRows(false);
        m_songs->SetRedraw(true);
    });
    connect(quitter, &QPushButton::clicked, this, [this] { ChildWindows::Close(this); });
    // Escape goes through the "Fermer" button, so it closes the window exactly as the button does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, quitter, &QPushButton::click);
}

void Impress_theme::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centring and the sub-window hook happen on the first show only, so later shows do not
    // connect the hook a second time.
    if (m_placed)
        return;
    m_placed = true;
    WindowHelpers::CentreInMainWindow(this);
    if (QMdiSubWindow *sub = ChildWindows::SubWindowOf(this)) {
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                // Only the change from active to inactive counts; becoming active and other state
                // changes leave the found songs alone.
                if ((before & Qt::WindowActive) && !(now & Qt::WindowActive))
                    HandFoundSongs();
            });
    }
}

void Impress_theme::closeEvent(QCloseEvent *event)
{
    // The list is taken before the base close handling, while the grid still holds its rows.
    HandFoundSongs();
    QWidget::closeEvent(event);
}

void Impress_theme::HandFoundSongs()
{
    QStringList numbers;
    // Every row counts, selected or not; the numbers are the text of column 2, in the grid's
    // current order.
    for (int row = 0; row < m_songs->RowCount(); ++row)
        numbers.append(m_songs->CellText(row, 2));
    m_app.session.foundSongs.SetFoundSongsFromList(numbers);
}

void Impress_theme::Activated()
{
    // The grid is refilled only when a theme is remembered and the grid has been emptied, for
    // example by ThemeGrid::EmptyOtherSongGrids; a filled grid is left as it is, with its
    // selection.
    if (m_theme != 0 && m_songs->RowCount() == 0)
        FillSongs();
    SongGridMenus::ClearContext(m_app);
}

void Impress_theme::ChooseTheme(int row)
{
    // A click that leaves no row selected forgets the theme, but the name label and the songs stay
    // on screen until the next choice.
    if (row < 0 || m_themes->SelectedRow() < 0) {
        m_theme = 0;
        return;
    }
    // The theme number is the row's item data, or 0 when the row is out of range, in which case
    // FillSongs does nothing.
    m_theme = ThemeGrid::ThemeOf(*m_themes, row);
    m_nom->setText(m_themes->CellText(row, 0));
    FillSongs();
}

void Impress_theme::EmptySongGrid()
{
    m_songs->Clear();
}

void Impress_theme::FillSongs()
{
    if (m_theme == 0)
        return;
    // The busy indicator and the suspended redraw bracket the whole refill. Sorting is off while
    // rows are added and is turned back on once they are all in. RemovePicture drops the Ctrl+K
    // hint set by PrepareSongGrid.
    m_app.progress.SetBusy(true);
    m_songs->SetRedraw(false);
    m_songs->Clear();
    m_songs->RemovePicture();
    m_songs->SetSorting(false);
    for (const ThemeSongRow &row : ThemeSongs::Rows(m_app.session.database, m_theme))
        m_songs->AddRow(row.KeyRowText());
    m_songs->SetSorting(true);
    WindowHelpers::StripeRows(*m_songs);
    m_songs->SetRedraw(true);
    m_app.progress.SetBusy(false);
}

QList<int> Impress_theme::ChosenSongs() const
{
    QList<int> songs;
    for (int row : m_songs->SelectedRows())
        songs.append(SongGridMenus::SongOfRow(*m_songs, row, 2));
    return songs;
}

void Impress_theme::Print()
{
    std::vector<ThemeSongRow> rows;
    // Each selected row gives its song number from column 2, its key from column 0 and its title
    // from column 1, in the order SelectedRows returns them.
    for (int row : m_songs->SelectedRows())
        rows.push_back({ SongGridMenus::SongOfRow(*m_songs, row, 2), m_songs->CellText(row, 0),
            m_songs->CellText(row, 1) });
    // With nothing selected, the user is told so and no preview opens.
    if (rows.empty()) {
        m_app.prompter().Inform(ThemePrintout::NothingChosenMessage());
        return;
    }
    const QString name = m_nom->text();
    // Only the building of the paragraphs, which reads the database, is marked busy; the preview
    // opens after the indicator is off.
    m_app.progress.SetBusy(true);
    const TextParagraphs paragraphs = ThemePrintout::Paragraphs(m_app.session.database, name, rows);
    m_app.progress.SetBusy(false);
    PrintPreview::ShowParagraphs(m_app, ThemePrintout::Caption(name), paragraphs, this);
}

void Impress_theme::AddToPersonalList()
{
    Session &session = m_app.session;
    PersonalListRows rows;
    // Each row is written as its three cell texts: key, title and database number.
    for (int row : m_songs->SelectedRows())
        rows.append(
            { m_songs->CellText(row, 0), m_songs->CellText(row, 1), m_songs->CellText(row, 2) });
    // Nothing is written to the file when no row is selected.
    if (!rows.isEmpty()) {
        const FileResult appended
            = PersonalListFile::Append(PersonalListFile::PathIn(session.folders), rows);
        // When the append fails, the error is shown and personalListChanged is not emitted.
        if (!appended.Ok()) {
            m_app.prompter().Error(appended.Message());
            return;
        }
        emit m_app.personalListChanged();
    }
    m_app.prompter().Inform(
        QStringLiteral("Les chants sélectionnés ont été ajoutés à la liste personnalisée."));
}
