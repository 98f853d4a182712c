/*
 * Holds shared helpers that the search and listing windows apply to a grid and its window. Prepare
 * sets the captions, header colour, single selection, hint picture and song menus. Fill reloads
 * rows with sorting suspended. OnCtrlK binds Ctrl+K to the whole window and stops the window's
 * line edits from claiming that key first.
 */
#include "search/ResultGrid.h"

#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/SongGridMenus.h"
#include "app/WindowHelpers.h"
#include "platform/Grid.h"
#include "platform/WinColour.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

namespace {

// A text box claims Ctrl+K for itself (delete to the end of the line); in these windows the key
// belongs to the grid's export.
class CtrlKOverBoxes : public QObject
{
public:
    using QObject::QObject;

protected:
    // Only ShortcutOverride events for exactly Ctrl with K are held back. Ctrl+Shift+K and every
    // other event reach the text box unchanged.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_K && key->modifiers() == Qt::ControlModifier)
                return true; // left unaccepted: the window's shortcut runs
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ResultGrid::Prepare(App &app, Grid &grid, const QStringList &captions, int numberColumn)
{
    grid.SetColumns(captions);
    grid.SetHeaderColour(WinColour::FromColor(grid.palette().color(QPalette::Window)));
    grid.SetSelection(Grid::Selection::Single);
    ShowHint(app, grid);
    SongGridMenus::Attach(app, grid, numberColumn);
}

void ResultGrid::ShowHint(App &app, Grid &grid)
{
    grid.SetPicture(
        app.Popups().Picture(QStringLiteral("Picture_CtrlK")), Grid::PicturePlacement::Hint);
}

void ResultGrid::SortOnTitles(Grid &grid, int column)
{
    grid.SetColumnKey(column, QStringLiteral("Titre"));
    grid.SetSortKey(QStringLiteral("Titre"));
    grid.SetSorting(true);
}

void ResultGrid::Fill(Grid &grid, const std::vector<SearchRow> &rows)
{
    // Redraw goes off before Clear so that emptying the grid does not flash. Re-enabling sorting
    // afterwards sorts all the rows once.
    grid.SetRedraw(false);
    grid.SetSorting(false);
    grid.Clear();
    for (const SearchRow &row : rows)
        grid.AddRow(row.Text());
    grid.SetSorting(true);
    WindowHelpers::StripeRows(grid);
    grid.SetRedraw(true);
}

void ResultGrid::OnCtrlK(QWidget &window, const std::function<void()> &run)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), &window);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, run);
    auto *filter = new CtrlKOverBoxes(&window);
    // Only the line edits that exist when this is called get the filter, so it has to run after
    // the window's text boxes are built.
    for (QLineEdit *box : window.findChildren<QLineEdit *>())
        box->installEventFilter(filter);
}

QStringList ResultGrid::ColumnTexts(const Grid &grid, int column)
{
    // Returns the texts in displayed order, or an empty list for an empty grid.
    QStringList texts;
    for (int row = 0; row < grid.RowCount(); ++row)
        texts.append(grid.CellText(row, column));
    return texts;
}
