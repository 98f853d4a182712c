/*
 * Builds and fills the two-column songbook grid used by the songbook windows. Each row stores its
 * songbook's record number as item data, so SelectedSongbook can recover it. Fill leaves nothing
 * selected.
 */
#include "collections/SongbookGrid.h"

#include "app/WindowHelpers.h"
#include "platform/Grid.h"
#include "platform/Twips.h"

#include <QHeaderView>

Grid *SongbookGrid::Make(QWidget *parent)
{
    auto *grid = new Grid(parent);
    grid->setObjectName(QStringLiteral("ListeRecueils"));
    // Both headers are empty and hidden; the columns hold the abbreviation and the full name.
    grid->SetColumns({ QString(), QString() });
    grid->horizontalHeader()->hide();
    grid->SetColumnKey(1, QStringLiteral("Titre"));
    grid->SetSortKey(QStringLiteral("Titre"));
    grid->SetSelection(Grid::Selection::Single);
    grid->SetSorting(true);
    return grid;
}

void SongbookGrid::Fill(Grid &grid, const std::vector<SongbookEntry> &songbooks)
{
    grid.SetRedraw(false);
    grid.SetSorting(false);
    grid.Clear();
    for (const SongbookEntry &songbook : songbooks)
        AddRow(grid, songbook);
    grid.SetSorting(true);
    WindowHelpers::StripeRows(grid);
    grid.SetRedraw(true);
    // The selection is cleared last, so SelectedSongbook gives 0 until the user picks a row.
    grid.clearSelection();
}

int SongbookGrid::AddRow(Grid &grid, const SongbookEntry &songbook)
{
    // The tab separates the texts of the two cells.
    const int row
        = grid.AddRow(songbook.record.NomAbregeDuRecueil + u'\t' + songbook.record.NomRecueil);
    grid.SetItemData(row, qint16(songbook.number));
    return row;
}

void SongbookGrid::FitColumns(Grid &grid)
{
    const int width = Twips::FromPixels(grid.width());
    grid.SetColumnWidthTwips(0, 1200);
    // A grid 6345 twips wide gives columns of 1200 and 4845; below 2100 twips, the name column
    // stays at 600.
    grid.SetColumnWidthTwips(1, std::max(600, width - 1500));
}

int SongbookGrid::SelectedSongbook(const Grid &grid)
{
    const int row = grid.SelectedRow();
    return row < 0 ? 0 : grid.ItemData(row);
}
