/*
 * Lists every theme, with a mark in column 1 for those holding the current song, and lets the user
 * add the song to the selected theme or remove it. The song comes from the shared context song
 * number, taken on activation, and the grid is rebuilt on every activation. Toggle writes through
 * ThemeMarks and updates the mark and the button caption. It then empties the song grids of the
 * other theme windows so that they refill.
 */
#include "collections/Theme_1_Chant.h"

#include "app/App.h"
#include "app/WindowHelpers.h"
#include "app/WindowLook.h"
#include "collections/ThemeGrid.h"
#include "collections/ThemeMarks.h"
#include "collections/ThemeSongs.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "records/RecordBytes.h"
#include "songs/SongsLook.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace {

constexpr int kWidth = 5430;
constexpr int kHeight = 5180;
// The layout is in twips, and the window is fixed at 5430 by 5180.
constexpr int kGridWidth = 5250;

} // namespace

Theme_1_Chant::Theme_1_Chant(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(QLatin1String(kName));
    setWindowTitle(QStringLiteral("Ajouter / ôter un chant d'un thème"));
    setFixedSize(Twips::ToPixels(kWidth, kHeight));
    m_title = SongsLook::DataLabel(this, QStringLiteral("Titre_Chant"));
    m_title->setFont(SongsLook::Arial(13.5, true));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    SongsLook::Place(m_title, 60, 60, kGridWidth, 720);
    // The grid is unsorted, so its rows stay in the order ThemesOf gives them; the two columns set
    // below replace the single one Make set.
    m_themes = ThemeGrid::Make(this, false);
    m_themes->SetColumns({ QStringLiteral("Nom"), QString() });
    // Stretching is turned off so the fixed widths hold: the name column is 5250 - 800 = 4450 wide
    // and the mark column 500.
    m_themes->horizontalHeader()->setStretchLastSection(false);
    m_themes->SetColumnWidthTwips(0, kGridWidth - 800);
    m_themes->SetColumnWidthTwips(1, 500);
    SongsLook::Place(m_themes, 60, 870, kGridWidth, 3660);
    // The caption starts empty; RefreshCaption fills it once a row is selected.
    m_toggle = SongsLook::Button(this, QStringLiteral("Ajouter_Enlever"), QString());
    SongsLook::Place(m_toggle, 60, 4620, 3960, 420);
    m_toggle->setDefault(true);
    m_quitter = SongsLook::Button(this, QStringLiteral("Quitter"), QStringLiteral("&Quitter"));
    SongsLook::Place(m_quitter, 4110, 4620, 1200, 420);
    // Both clicks and selection changes, such as those made with the keyboard, refresh the
    // caption.
    connect(m_themes, &Grid::rowClicked, this, &Theme_1_Chant::RefreshCaption);
    connect(m_themes, &Grid::itemSelectionChanged, this, &Theme_1_Chant::RefreshCaption);
    connect(m_themes, &Grid::rowDoubleClicked, this, &Theme_1_Chant::Toggle);
    connect(m_toggle, &QPushButton::clicked, this, &Theme_1_Chant::Toggle);
    connect(m_quitter, &QPushButton::clicked, this, [this] { ChildWindows::Close(this); });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, m_quitter, &QPushButton::click);
}

void Theme_1_Chant::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        WindowHelpers::CentreInMainWindow(this);
    }
}

void Theme_1_Chant::Activated()
{
    // The grid is always rebuilt, so the marks are read again from the database.
    EmptyGrid();
    SharedState &shared = m_app.session.shared;
    // The context song is taken and then reset to 0, so a later activation without a new context
    // song keeps showing the previous song.
    if (shared.ContextSongNumber != 0) {
        m_song = shared.ContextSongNumber;
        shared.ContextSongNumber = 0;
    }
    // With no song at all, the window stays empty.
    if (m_song == 0)
        return;
    m_title->setText(RecordBytes::RightTrimmed(m_app.session.database.ReadTitleLine(m_song)));
    Load();
    // Selects the last row; with no rows, the index passed is -1.
    m_themes->SetSelectedRow(m_themes->RowCount() - 1);
    RefreshCaption();
}

void Theme_1_Chant::EmptyGrid()
{
    m_themes->Clear();
    m_title->clear();
    m_toggle->setText(QString());
}

void Theme_1_Chant::Load()
{
    m_themes->SetRedraw(false);
    m_themes->Clear();
    for (const SongThemeRow &theme : ThemeSongs::ThemesOf(m_app.session.database, m_song)) {
        const int row = m_themes->AddRow(theme.RowText());
        m_themes->SetItemData(row, qint16(theme.theme));
    }
    WindowHelpers::StripeRows(*m_themes);
    m_themes->SetRedraw(true);
}

void Theme_1_Chant::RefreshCaption()
{
    const int row = m_themes->SelectedRow();
    // With no row selected, the caption is left as it was.
    if (row < 0)
        return;
    // Column 1 holds "X" when the song is in that theme; the caption offers the opposite action,
    // followed by the theme name.
    const bool marked = m_themes->CellText(row, 1) == QStringLiteral("X");
    m_toggle->setText(
        (marked ? QStringLiteral("Enlever du &thème : ") : QStringLiteral("Ajouter au &thème : "))
        + m_themes->CellText(row, 0));
}

void Theme_1_Chant::Toggle()
{
    const int row = m_themes->SelectedRow();
    const int theme = ThemeGrid::ThemeOf(*m_themes, row);
    // Nothing happens without a selected theme or a song.
    if (theme == 0 || m_song == 0)
        return;
    ThemeMarks marks(m_app.session.database, theme);
    // The new state is the opposite of what ThemeMarks reads, not of the grid's mark.
    const bool in = !marks.Has(m_song);
    // On failure, the error is shown and both the grid and the other windows are left unchanged.
    if (!marks.Set(m_song, in)) {
        m_app.prompter().Error(marks.Failure());
        return;
    }
    m_themes->SetCellText(row, 1, in ? QStringLiteral("X") : QString());
    RefreshCaption();
    m_themes->setFocus();
    // This window's name is passed so that only the other windows are emptied; the print window is
    // emptied in any case.
    ThemeGrid::EmptyOtherSongGrids(m_app, QLatin1String(kName));
}
