/*
 * A child window for managing the songs of one theme. The upper grid lists every theme, and
 * clicking one sets m_theme, shows the theme's name and loads its songs into the lower grid. The
 * extract box then drives ThemeSearch, which proposes songs one at a time; each song the user
 * accepts gets its mark set through ThemeMarks and is appended to the grid. The removal buttons
 * clear marks the same way. Every change to the marks empties the other windows' song grids
 * through ThemeGrid::EmptyOtherSongGrids. When the window loses activation or closes, the song
 * numbers shown in column 1 become the session's found songs.
 */
#include "collections/Themes_chants.h"

#include "app/App.h"
#include "app/SongGridMenus.h"
#include "app/WindowHelpers.h"
#include "app/WindowLook.h"
#include "collections/ThemeGrid.h"
#include "collections/ThemeMarks.h"
#include "collections/ThemeSearch.h"
#include "collections/ThemeSongs.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "print/PrintGridTable.h"
#include "songs/SongTexts.h"
#include "songs/SongsLook.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

namespace {

// Lengths in twips. kWidth sets the window's width here and the sub-window's width in showEvent.
// kRightLeft and kRightWidth place the right-hand column of the upper half. kSongsTop is where the
// song grid and its buttons begin. kButtonsWidth is the width of the button column beside that
// grid.
constexpr int kWidth = 8490;
constexpr int kRightLeft = 3780;
constexpr int kRightWidth = 4650;
constexpr int kSongsTop = 3000;
constexpr int kButtonsWidth = 1650;

// The search's progress bar follows the songs looked at.
class BarProgress : public Progress
{
public:
    // Keeps a reference, so the bar must outlive the object; Search builds it as a local for a
    // single run.
    explicit BarProgress(QProgressBar &bar)
        : m_bar(bar)
    { }
    // The value is used as it comes, which works because BuildTop sets the bar's range to 0..100.
    void Show(int percent) override { m_bar.setValue(percent); }

private:
    QProgressBar &m_bar;
};

} // namespace

Themes_chants::Themes_chants(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(QLatin1String(kName));
    setWindowTitle(QStringLiteral("Thèmes et chants"));
    BuildTop();
    BuildBottom();
    // The height is only a starting value; showEvent replaces it with the height of the MDI area.
    resize(Twips::ToPixels(kWidth), Twips::ToPixels(7000));
    // The theme list is filled only once, when the window is built.
    ThemeGrid::Fill(*m_themes, app.session.database);
    auto *ctrlK = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    // The shortcut fires only while the focus is inside this window, so other MDI children keep
    // Ctrl+K for themselves.
    ctrlK->setContext(Qt::WidgetWithChildrenShortcut);
    connect(ctrlK, &QShortcut::activated, this, [this] {
        // Prints the song grid, using the name in the selected theme row as the title.
        PrintGridTable::Run(
            m_app, *m_songs, 2, m_themes->CellText(m_themes->SelectedRow(), 0), true);
    });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    // Escape goes through the Fermer button, so it follows the same ChildWindows::Close path as a
    // click.
    connect(escape, &QShortcut::activated, m_quitter, &QPushButton::click);
}

void Themes_chants::BuildTop()
{
    m_themes = ThemeGrid::Make(this, true);
    QLabel *themes = SongsLook::Caption(this, QStringLiteral("T&HEMES"), m_themes);
    themes->setObjectName(QStringLiteral("Etiquette1"));
    SongsLook::Place(themes, 60, 60, 1500, 240);
    SongsLook::Place(m_themes, 60, 300, 3600, 2580);
    m_nom = SongsLook::DataLabel(this, QStringLiteral("Nom_Theme"));
    m_nom->setFont(SongsLook::Arial(12, true));
    m_nom->setAlignment(Qt::AlignCenter);
    SongsLook::Place(m_nom, kRightLeft, 300, kRightWidth, 480);
    m_extrait = new QLineEdit(this);
    m_extrait->setObjectName(QStringLiteral("Extrait"));
    m_extrait->setMaxLength(kExtractLength);
    m_extrait->setFont(SongsLook::Arial(9.75));
    // The extract stays disabled until ChooseTheme enables it; the search button waits for text
    // through RefreshSearchButton.
    m_extrait->setEnabled(false);
    WindowHelpers::InstallUppercase(m_extrait);
    WindowHelpers::SelectAllOnFocus(m_extrait);
    QLabel *extract = SongsLook::Caption(
        this, QStringLiteral("E&xtrait du titre principal ou du nom de l'auteur (1)"), m_extrait);
    extract->setObjectName(QStringLiteral("Etiquette4"));
    SongsLook::Place(extract, kRightLeft, 960, kRightWidth, 240);
    SongsLook::Place(m_extrait, kRightLeft, 1200, kRightWidth, 360);
    m_rechercher = SongsLook::Button(
        this, QStringLiteral("Rechercher"), QStringLiteral("&Rechercher / Ajouter au thème"));
    m_rechercher->setEnabled(false);
    SongsLook::Place(m_rechercher, kRightLeft, 1680, kRightWidth, 420);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    // The range matches the percentages that BarProgress::Show passes through.
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    SongsLook::Place(m_progress, kRightLeft, 2280, kRightWidth, 240);
    connect(m_themes, &Grid::rowClicked, this, &Themes_chants::ChooseTheme);
    connect(m_extrait, &QLineEdit::textChanged, this, &Themes_chants::RefreshSearchButton);
    connect(m_extrait, &QLineEdit::returnPressed, this, [this] {
        // Enter in the extract searches only when the button is enabled, that is, when the extract
        // is not empty.
        if (m_rechercher->isEnabled())
            Search();
    });
    connect(m_rechercher, &QPushButton::clicked, this, &Themes_chants::Search);
}

void Themes_chants::BuildBottom()
{
    m_songs = new Grid(this);
    // Column 0 holds the title line and column 1 holds the song number; HandFoundSongs and
    // RemoveSong both read the number from column 1.
    m_songs->SetColumns({ QString(), QString() });
    m_songs->SetColumnKey(0, QStringLiteral("Titre"));
    m_songs->horizontalHeader()->hide();
    m_songs->SetSelection(Grid::Selection::Single);
    ThemeGrid::PrepareSongGrid(m_app, *m_songs);
    SongGridMenus::Attach(m_app, *m_songs, 1);
    SongGridMenus::AttachTypeAhead(*m_songs, 0);
    m_enlever = SongsLook::Button(
        this, QStringLiteral("Enlever"), QStringLiteral("&Enlever le chant\ndu thème"));
    m_enlever->setEnabled(false);
    m_toutEnlever
        = SongsLook::Button(this, QStringLiteral("ToutEnlever"), QStringLiteral("&Tout enlever"));
    m_quitter = SongsLook::Button(this, QStringLiteral("Quitter"), QStringLiteral("&Fermer"));
    connect(m_songs, &Grid::itemSelectionChanged, this,
        [this] { m_enlever->setEnabled(m_songs->SelectedRow() >= 0); });
    connect(m_enlever, &QPushButton::clicked, this, &Themes_chants::RemoveSong);
    connect(m_toutEnlever, &QPushButton::clicked, this, &Themes_chants::RemoveAll);
    connect(m_quitter, &QPushButton::clicked, this, [this] { ChildWindows::Close(this); });
}

// Lays out the lower half from the current size. For example, at 8490 twips wide the grid gets
// 8490-1650-180 = 6660, so column 0 gets 5560 and column 1 gets 800, and the buttons start at
// 8490-1650-60 = 6780. The grid is never shorter than 600. Fermer sits 480 above the bottom but
// never higher than kSongsTop+1260.
void Themes_chants::Arrange()
{
    const int width = Twips::FromPixels(this->width());
    const int height = Twips::FromPixels(this->height());
    const int gridWidth = width - kButtonsWidth - 180;
    SongsLook::Place(m_songs, 60, kSongsTop, gridWidth, std::max(600, height - kSongsTop - 60));
    m_songs->SetColumnWidthTwips(0, gridWidth - 1100);
    m_songs->SetColumnWidthTwips(1, 800);
    const int buttonsLeft = width - kButtonsWidth - 60;
    SongsLook::Place(m_enlever, buttonsLeft, kSongsTop, kButtonsWidth, 600);
    SongsLook::Place(m_toutEnlever, buttonsLeft, kSongsTop + 720, kButtonsWidth, 420);
    SongsLook::Place(
        m_quitter, buttonsLeft, std::max(kSongsTop + 1260, height - 480), kButtonsWidth, 420);
}

void Themes_chants::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Called after the base handler, so width() and height() already hold the new size.
    Arrange();
}

void Themes_chants::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Sizing and the activation hookup happen on the first show only; a later show keeps the
    // geometry the user chose.
    if (m_placed)
        return;
    m_placed = true;
    QMdiSubWindow *sub = ChildWindows::SubWindowOf(this);
    // Outside an MDI area there is no sub-window to size, and no hand-over on deactivation.
    if (!sub || !sub->mdiArea())
        return;
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
        [this](Qt::WindowStates before, Qt::WindowStates now) {
            // Fires only when the active flag goes from set to cleared, that is, when the user
            // moves to another window.
            if ((before & Qt::WindowActive) && !(now & Qt::WindowActive))
                HandFoundSongs();
        });
    // As high as the frame's client area, centred in it.
    const QSize frame = sub->size() - size();
    // The frame size is the sub-window's decoration around this widget, so the content itself ends
    // up exactly kWidth wide.
    sub->resize(Twips::ToPixels(kWidth) + frame.width(), sub->mdiArea()->viewport()->height());
    WindowHelpers::CentreInMainWindow(this);
}

void Themes_chants::closeEvent(QCloseEvent *event)
{
    // Runs before the base close handler, so the songs shown last still become the found songs.
    HandFoundSongs();
    QWidget::closeEvent(event);
}

// Reads the rows in the order they are displayed, so the found songs follow the grid's current
// sorting. An empty grid hands over an empty list.
void Themes_chants::HandFoundSongs()
{
    QStringList numbers;
    for (int row = 0; row < m_songs->RowCount(); ++row)
        numbers.append(m_songs->CellText(row, 1));
    m_app.session.foundSongs.SetFoundSongsFromList(numbers);
}

void Themes_chants::Activated()
{
    // A grid that another window emptied while a theme is still chosen gets refilled here, on
    // activation.
    if (m_theme != 0 && m_songs->RowCount() == 0)
        FillSongs();
    SongGridMenus::ClearContext(m_app);
}

void Themes_chants::ChooseTheme(int row)
{
    // A click on no row, or one that left nothing selected, resets m_theme to 0 but leaves the
    // name and songs on screen. Search and both removals then do nothing until a theme is picked
    // again.
    if (row < 0 || m_themes->SelectedRow() < 0) {
        m_theme = 0;
        return;
    }
    m_theme = ThemeGrid::ThemeOf(*m_themes, row);
    m_themeName = m_themes->CellText(row, 0);
    m_nom->setText(m_themeName);
    FillSongs();
    m_extrait->setEnabled(true);
    // If the extract held text, clearing it switches the search button off through
    // RefreshSearchButton.
    m_extrait->clear();
}

void Themes_chants::EmptySongGrid()
{
    m_songs->Clear();
    m_enlever->setEnabled(false);
}

void Themes_chants::FillSongs()
{
    if (m_theme == 0)
        return;
    m_extrait->setEnabled(true);
    m_app.progress.SetBusy(true);
    // Redraw and sorting are off while the rows go in, so the grid is neither repainted nor
    // resorted once per row. Sorting comes back on after the last row.
    m_songs->SetRedraw(false);
    m_songs->Clear();
    m_songs->RemovePicture();
    m_songs->SetSorting(false);
    for (const ThemeSongRow &row : ThemeSongs::Rows(m_app.session.database, m_theme))
        m_songs->AddRow(row.TitleRowText());
    m_songs->SetSorting(true);
    WindowHelpers::StripeRows(*m_songs);
    // Nothing is left selected, so Enlever stays disabled until the user picks a row.
    m_songs->clearSelection();
    m_songs->SetRedraw(true);
    m_enlever->setEnabled(false);
    m_app.progress.SetBusy(false);
}

void Themes_chants::RefreshSearchButton()
{
    const bool any = !m_extrait->text().isEmpty();
    m_rechercher->setEnabled(any);
    // As the default button, it is what Enter presses once the extract holds text.
    m_rechercher->setDefault(any);
}

void Themes_chants::Search()
{
    if (m_theme == 0)
        return;
    m_rechercher->setFocus();
    m_songs->SetRedraw(false);
    Database &db = m_app.session.database;
    BarProgress progress(*m_progress);
    // Called for each proposed song, and its return value decides whether the search goes on. No
    // skips the song and continues, Yes lets AddSong decide, and any other answer stops the
    // search.
    ThemeSearch::Run(db, m_theme, m_extrait->text(), progress, [&](int song, const QString &line) {
        const PromptAnswer answer
            = m_app.prompter().Ask(QStringLiteral("Ajouter le chant : ") + line,
                PromptButtons::YesNoCancel, 1, m_themeName);
        if (answer == PromptAnswer::No)
            return true;
        if (answer != PromptAnswer::Yes)
            return false;
        return AddSong(song);
    });
    // Redraw has been off during the search, so the rows added in it appear together here. The bar
    // is then reset to empty.
    WindowHelpers::StripeRows(*m_songs);
    m_songs->SetRedraw(true);
    m_progress->setValue(0);
    m_extrait->setFocus();
}

bool Themes_chants::AddSong(int song)
{
    // The limit is checked before anything is written, and returning false ends the search.
    if (m_songs->RowCount() >= ThemeSongs::kMaxRows) {
        m_app.prompter().Message({ QStringLiteral("Impossible d'ajouter d'autres chants"),
            PromptIcon::Error, PromptButtons::Ok, {}, 1 });
        return false;
    }
    ThemeMarks marks(m_app.session.database, m_theme);
    // The mark is written to the database first; the row is added to the grid only if the write
    // succeeds.
    if (!marks.Set(song, true)) {
        m_app.prompter().Error(marks.Failure());
        return false;
    }
    m_songs->AddRow(SongTexts::TitleRowText(m_app.session.database, song));
    m_songs->setEnabled(true);
    // Passes this window's own name, as every change to the marks in this window does.
    ThemeGrid::EmptyOtherSongGrids(m_app, QLatin1String(kName));
    // The answer to this question becomes the search's continue-or-stop result.
    return m_app.prompter().Ask(QStringLiteral("Continuer la recherche ?"), PromptButtons::YesNo)
        == PromptAnswer::Yes;
}

void Themes_chants::RemoveSong()
{
    const int row = m_songs->SelectedRow();
    if (row < 0 || m_theme == 0)
        return;
    ThemeMarks marks(m_app.session.database, m_theme);
    // The song to unmark is taken from the number in column 1 of the selected row.
    if (!marks.Set(SongGridMenus::SongOfRow(*m_songs, row, 1), false)) {
        m_app.prompter().Error(marks.Failure());
        return;
    }
    m_songs->RemoveRow(row);
    if (m_songs->RowCount() > 0) {
        // The selection moves to the row above: removing row 3 selects row 2, and removing row 0
        // selects the new row 0.
        m_songs->SetSelectedRow(std::max(0, row - 1));
        m_songs->setFocus();
    } else {
        m_extrait->setFocus();
    }
    WindowHelpers::StripeRows(*m_songs);
    ThemeGrid::EmptyOtherSongGrids(m_app, QLatin1String(kName));
}

void Themes_chants::RemoveAll()
{
    if (m_songs->RowCount() == 0 || m_theme == 0)
        return;
    const PromptAnswer answer = m_app.prompter().Message(
        { QStringLiteral("Voulez-vous réellement supprimer tous les chants du thème"),
            PromptIcon::Error, PromptButtons::YesNo, {}, 2 });
    if (answer != PromptAnswer::Yes)
        return;
    ThemeMarks marks(m_app.session.database, m_theme);
    // After the marks are cleared, the grid is reloaded from the database instead of being emptied
    // directly, so it shows whatever the database now holds.
    if (!marks.Clear()) {
        m_app.prompter().Error(marks.Failure());
        return;
    }
    FillSongs();
    ThemeGrid::EmptyOtherSongGrids(m_app, QLatin1String(kName));
}
