/*
 * Creates a result grid as a child of the window and configures it from a Shape: captions, title
 * key and sorting, header colour, selection mode, hint picture and song menus. Ctrl+K reaches the
 * same print action both through the grid's own signal and through a shortcut on the whole window.
 * Fill and ColumnTexts refill the grid and read one of its columns back.
 */
#include "search/SearchGrid.h"

#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/SongGridMenus.h"
#include "app/WindowHelpers.h"
#include "platform/Grid.h"
#include "platform/WinColour.h"
#include "print/PrintGridTable.h"

#include <QShortcut>

namespace {

const QString kTitleKey = QStringLiteral("Titre");

} // namespace

Grid *SearchGrid::Make(App &app, QWidget *window, const QString &name, const Shape &shape)
{
    auto *grid = new Grid(window);
    grid->setObjectName(name);
    grid->SetColumns(shape.captions);
    grid->SetColumnKey(shape.titleColumn, kTitleKey);
    grid->SetSortKey(kTitleKey);
    grid->SetSorting(true);
    grid->SetHeaderColour(WinColour::FromColor(window->palette().color(QPalette::Window)));
    grid->SetSelection(
        shape.multipleSelection ? Grid::Selection::Multiple : Grid::Selection::Single);
    grid->SetPicture(
        app.Popups().Picture(QStringLiteral("Picture_CtrlK")), Grid::PicturePlacement::Hint);
    SongGridMenus::Attach(app, *grid, shape.numberColumn);
    const int columns = shape.printedColumns;
    // The lambda copies printedColumns, so the Shape does not need to outlive this call. The App
    // is captured by reference and must outlive the grid.
    const auto print = [&app, grid, columns] {
        PrintGridTable::Run(app, *grid, columns, QStringLiteral("Liste de chants"), true);
    };
    // Both routes print the same columns: the grid's own ctrlKPressed signal, and a shortcut
    // active anywhere in the window and its children.
    QObject::connect(grid, &Grid::ctrlKPressed, grid, print);
    auto *ctrlK = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), window);
    ctrlK->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(ctrlK, &QShortcut::activated, grid, print);
    return grid;
}

void SearchGrid::Fill(Grid &grid, const std::vector<SearchRow> &rows)
{
    grid.SetRedraw(false);
    grid.SetSorting(false);
    grid.Clear();
    for (const SearchRow &row : rows)
        grid.AddRow(row.Text());
    grid.SetSorting(true);
    WindowHelpers::StripeRows(grid);
    grid.SetRedraw(true);
}

QStringList SearchGrid::ColumnTexts(const Grid &grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid.RowCount(); ++row)
        texts.append(grid.CellText(row, column));
    return texts;
}
