/*
 * Helpers shared by the theme windows. They build and fill a single-column theme grid whose rows
 * carry the theme number, and prepare those windows' song grids. After a song's membership
 * changes, they empty the other open theme windows' song grids, so each refills when it is next
 * activated.
 */
#include "collections/ThemeGrid.h"

#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/WindowHelpers.h"
#include "collections/Impress_theme.h"
#include "collections/Theme_1_Chant.h"
#include "collections/Themes.h"
#include "collections/Themes_chants.h"
#include "platform/Grid.h"
#include "platform/WinColour.h"

#include <QHeaderView>

Grid *ThemeGrid::Make(QWidget *parent, bool sorted)
{
    auto *grid = new Grid(parent);
    grid->setObjectName(QStringLiteral("ListThemes"));
    grid->SetColumns({ QStringLiteral("Nom") });
    grid->SetColumnKey(0, QStringLiteral("Nom"));
    grid->horizontalHeader()->hide();
    // With the header hidden, the one column is stretched to the grid's width.
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->SetSelection(Grid::Selection::Single);
    // Unsorted grids keep the order in which rows are added.
    if (sorted) {
        grid->SetSortKey(QStringLiteral("Nom"));
        grid->SetSorting(true);
    }
    return grid;
}

void ThemeGrid::Fill(Grid &grid, Database &db)
{
    // Unlike in SongbookGrid::Fill, sorting is left on here for sorted grids.
    grid.SetRedraw(false);
    grid.Clear();
    for (const ThemeRow &theme : Themes::All(db)) {
        const int row = grid.AddRow(theme.name);
        grid.SetItemData(row, qint16(theme.theme));
    }
    WindowHelpers::StripeRows(grid);
    // The selection is cleared after striping, so no theme is chosen after a fill.
    grid.clearSelection();
    grid.SetRedraw(true);
}

int ThemeGrid::ThemeOf(const Grid &grid, int row)
{
    // Out-of-range rows, including -1 for no selection, give 0.
    return row >= 0 && row < grid.RowCount() ? grid.ItemData(row) : 0;
}

void ThemeGrid::PrepareSongGrid(App &app, Grid &grid)
{
    grid.setObjectName(QStringLiteral("ListeChants"));
    grid.SetHeaderColour(WinColour::FromColor(grid.palette().color(QPalette::Window)));
    grid.SetSortKey(QStringLiteral("Titre"));
    grid.SetSorting(true);
    grid.SetPicture(
        app.Popups().Picture(QStringLiteral("Picture_CtrlK")), Grid::PicturePlacement::Hint);
}

void ThemeGrid::EmptyOtherSongGrids(App &app, const QString &changedBy)
{
    // The window that made the change is skipped, so its own grid keeps its rows; a window that is
    // not open is found as null and passed over.
    if (changedBy != QLatin1String(Themes_chants::kName)) {
        if (auto *w
            = qobject_cast<Themes_chants *>(app.children.Find(QLatin1String(Themes_chants::kName))))
            w->EmptySongGrid();
    }
    if (changedBy != QLatin1String(Theme_1_Chant::kName)) {
        if (auto *w
            = qobject_cast<Theme_1_Chant *>(app.children.Find(QLatin1String(Theme_1_Chant::kName))))
            w->EmptyGrid();
    }
    // The print window is emptied whatever changedBy names.
    if (auto *w
        = qobject_cast<Impress_theme *>(app.children.Find(QLatin1String(Impress_theme::kName))))
        w->EmptySongGrid();
}
