/*
 * Lists every songbook in one grid and, for the one clicked, its songs in a second grid with three
 * columns: the number in the songbook, the title and the database number. Selected songs are
 * printed one by one through the ImprimerChant command, and before each run the song's number and
 * reference are put in the shared context. Ctrl+K exports the song table under the songbook's
 * name. The layout is recomputed in twips on every resize. The song grid is emptied when songbook
 * links change and refilled on the next activation; on deactivation or close, its database numbers
 * become the found songs.
 */
#include "collections/ImprimerChtRecueils.h"

#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/SongGridMenus.h"
#include "app/WindowHelpers.h"
#include "collections/SongbookGrid.h"
#include "collections/SongbookSongs.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/WinColour.h"
#include "print/PrintGridTable.h"
#include "songs/SongsLook.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// The width in twips the sub-window is given on first show; 7200 is only the starting height
// before showEvent fits the window to the MDI area.
constexpr int kWidth = 8400;
// The width of the button column, around which resizeEvent places the buttons and grids.
constexpr int kButtonWidth = 1695;
constexpr int kSongbooksHeight = 2280;
// Column 2, "N° Bdd", holds the database song number used by the menus, by printing and by the
// found songs.
constexpr int kNumberColumn = 2;

} // namespace

ImprimerChtRecueils::ImprimerChtRecueils(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("ImprimerChtRecueils"));
    setWindowTitle(QStringLiteral("Voir les chants d'un recueil"));
    setWindowIcon(QIcon(app.Popups().Picture(QStringLiteral("IconeRecueil"))));
    resize(Twips::ToPixels(kWidth, 7200));
    m_songbooks = SongbookGrid::Make(this);
    m_songs = new Grid(this);
    m_songs->setObjectName(QStringLiteral("ListeChants"));
    m_songs->SetColumns(
        { QStringLiteral("N° rec."), QStringLiteral("Titre"), QStringLiteral("N° Bdd") });
    m_songs->SetColumnKey(1, QStringLiteral("Titre"));
    m_songs->SetSortKey(QStringLiteral("Titre"));
    m_songs->SetHeaderColour(WinColour::FromColor(palette().color(QPalette::Window)));
    m_songs->SetSelection(Grid::Selection::Multiple);
    // The Ctrl+K hint stays until LoadSongs removes it; EmptySongs puts it back.
    m_songs->SetPicture(
        app.Popups().Picture(QStringLiteral("Picture_CtrlK")), Grid::PicturePlacement::Hint);
    m_imprimer = SongsLook::Button(this, QStringLiteral("Imprimer"), QStringLiteral("&Imprimer"));
    m_imprimer->setToolTip(QStringLiteral("Imprimer"));
    m_imprimer->setDefault(true);
    m_quitter = SongsLook::Button(this, QStringLiteral("Quitter"), QStringLiteral("&Fermer"));
    m_toutEnlever
        = SongsLook::Button(this, QStringLiteral("ToutEnlever"), QStringLiteral("Tout &enlever"));
    m_toutSelect = SongsLook::Button(
        this, QStringLiteral("ToutSelect"), QStringLiteral("Tout &sélectionner"));

    connect(m_songbooks, &Grid::rowClicked, this, &ImprimerChtRecueils::LoadSongs);
    connect(m_imprimer, &QPushButton::clicked, this, &ImprimerChtRecueils::PrintSelected);
    connect(m_quitter, &QPushButton::clicked, this, [this] { ChildWindows::Close(this); });
    connect(m_toutEnlever, &QPushButton::clicked, this, [this] { m_songs->SelectAllRows(false); });
    connect(m_toutSelect, &QPushButton::clicked, this, [this] { m_songs->SelectAllRows(true); });
    // Ctrl+K inside either grid arrives through the grid's ctrlKPressed signal; keyPressEvent
    // covers the rest of the window.
    for (Grid *grid : { m_songbooks, m_songs })
        connect(grid, &Grid::ctrlKPressed, this, &ImprimerChtRecueils::ExportList);
    // A change to songbook links only empties the grid; Activated reloads it.
    connect(&app, &App::songbookLinksChanged, this, &ImprimerChtRecueils::EmptySongs);
    SongGridMenus::Attach(
        app, *m_songs, kNumberColumn, [this](int row) { return RowReference(row); });
    SongGridMenus::AttachTypeAhead(*m_songs, 1);
    // Fill clears the selection, so no songbook is selected at start and the first LoadSongs
    // empties the grid instead of loading it.
    SongbookGrid::Fill(*m_songbooks, Songbooks::List(app.session.database));
}

void ImprimerChtRecueils::Activated()
{
    // Only an empty grid is reloaded; with no songbook selected, LoadSongs just restores the empty
    // state with its hint.
    if (m_songs->RowCount() == 0)
        LoadSongs();
    SongGridMenus::ClearContext(m_app);
}

void ImprimerChtRecueils::Deactivated()
{
    QStringList numbers;
    // All rows are taken, not just the selected ones, in their current order.
    for (int row = 0; row < m_songs->RowCount(); ++row)
        numbers.append(m_songs->CellText(row, kNumberColumn));
    m_app.session.foundSongs.SetFoundSongsFromList(numbers);
}

void ImprimerChtRecueils::EmptySongs()
{
    m_songs->Clear();
    m_songs->SetPicture(
        m_app.Popups().Picture(QStringLiteral("Picture_CtrlK")), Grid::PicturePlacement::Hint);
}

void ImprimerChtRecueils::LoadSongs()
{
    const int songbook = SongbookGrid::SelectedSongbook(*m_songbooks);
    // 0 means that no songbook row is selected.
    if (songbook == 0) {
        EmptySongs();
        return;
    }
    // Sorting stays off while the rows are added; it is restored, and the rows striped, once all
    // of them are in.
    m_songs->Clear();
    m_songs->RemovePicture();
    m_app.progress.SetBusy(true);
    m_songs->SetRedraw(false);
    m_songs->SetSorting(false);
    for (const SongbookSongRow &row : SongbookSongs::Rows(m_app.session.database, songbook))
        m_songs->AddRow(row.RowText());
    // The focus moves to the songs so that keys act on them.
    m_songs->setFocus();
    m_songs->SetSorting(true);
    WindowHelpers::StripeRows(*m_songs);
    m_songs->SetRedraw(true);
    m_app.progress.SetBusy(false);
}

QString ImprimerChtRecueils::RowReference(int row) const
{
    // The songbook record is read again on each call, so printing several rows reads it once per
    // row. When the read gives nothing, the abbreviation is empty and only the row's number
    // remains.
    const auto songbook
        = m_app.session.database.ReadSongbook(SongbookGrid::SelectedSongbook(*m_songbooks));
    return SongbookSongs::Reference(
        songbook ? songbook->NomAbregeDuRecueil : QString(), m_songs->CellText(row, 0));
}

void ImprimerChtRecueils::PrintSelected()
{
    SharedState &shared = m_app.session.shared;
    // The shared context is written for every selected row, but the command runs only for rows
    // whose number is above 0. The last row's values remain in the shared state afterwards.
    for (int row : m_songs->SelectedRows()) {
        shared.ContextSongNumber = SongGridMenus::SongOfRow(*m_songs, row, kNumberColumn);
        shared.ContextReference = RowReference(row);
        if (shared.ContextSongNumber > 0)
            m_app.router.Run(Command::ImprimerChant);
    }
}

void ImprimerChtRecueils::ExportList()
{
    const auto songbook
        = m_app.session.database.ReadSongbook(SongbookGrid::SelectedSongbook(*m_songbooks));
    // The table is three columns wide and titled with the songbook's full name, or with an empty
    // title when none is selected.
    PrintGridTable::Run(m_app, *m_songs, 3, songbook ? songbook->NomRecueil : QString(), true);
}

void ImprimerChtRecueils::keyPressEvent(QKeyEvent *event)
{
    // Only Ctrl on its own counts as the modifier, so Ctrl+Shift+K falls through.
    if (event->key() == Qt::Key_K && event->modifiers() == Qt::ControlModifier) {
        event->accept();
        ExportList();
        return;
    }
    // Escape clicks "Fermer", so it closes the window exactly as the button does.
    if (event->key() == Qt::Key_Escape) {
        m_quitter->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ImprimerChtRecueils::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_placed)
        return;
    m_placed = true;
    // This runs once. Inside an MDI area, the sub-window takes the full viewport height and the
    // 8400-twip width plus its own frame, capped at the viewport width.
    if (QMdiSubWindow *sub = ChildWindows::SubWindowOf(this); sub && sub->mdiArea()) {
        const QSize client = sub->mdiArea()->viewport()->size();
        // The frame is what the sub-window adds around this widget, so the widget itself ends up
        // kWidth wide when there is room.
        const int frame = sub->width() - width();
        sub->resize(std::min(Twips::ToPixels(kWidth) + frame, client.width()), client.height());
        WindowHelpers::CentreInMainWindow(this);
    }
}

void ImprimerChtRecueils::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int width = Twips::FromPixels(this->width());
    const int height = Twips::FromPixels(this->height());
    // The songbook grid leaves room for the buttons and three 120-twip gaps. For a width of 8400
    // it is 8400 - 1695 - 360 = 6345 wide, from 120 to 6465, and the buttons start at 8400 - 1695
    // - 120 = 6585, ending 120 from the edge.
    const int gridWidth = width - kButtonWidth - 360;
    SongsLook::Place(m_songbooks, 120, 120, gridWidth, kSongbooksHeight);
    SongbookGrid::FitColumns(*m_songbooks);
    const int buttonLeft = width - kButtonWidth - 120;
    SongsLook::Place(m_imprimer, buttonLeft, 120, kButtonWidth, 375);
    SongsLook::Place(m_toutSelect, buttonLeft, 600, kButtonWidth, 375);
    SongsLook::Place(m_toutEnlever, buttonLeft, 1080, kButtonWidth, 375);
    // The bottom of "Fermer" lines up with the songbook grid's bottom: its top is 2280 + 120 - 375
    // = 2025, so it ends at 2400.
    SongsLook::Place(m_quitter, buttonLeft, kSongbooksHeight + 120 - 375, kButtonWidth, 375);
    // The songs start 120 below the songbook grid and fill the rest less a 120 margin; a height of
    // 7200 gives 7200 - 2520 - 120 = 4560.
    const int songsTop = kSongbooksHeight + 240;
    SongsLook::Place(m_songs, 120, songsTop, width - 240, height - songsTop - 120);
    const int songsWidth = Twips::FromPixels(m_songs->width());
    m_songs->SetColumnWidthTwips(0, 600);
    // The title column gets what the other two leave, with a floor of 600: a grid 8160 wide gives
    // 6460.
    m_songs->SetColumnWidthTwips(1, std::max(600, songsWidth - 1700));
    m_songs->SetColumnWidthTwips(2, 800);
}

void ImprimerChtRecueils::closeEvent(QCloseEvent *event)
{
    // Closing hands over the found songs just as deactivating does.
    Deactivated();
    QWidget::closeEvent(event);
}
