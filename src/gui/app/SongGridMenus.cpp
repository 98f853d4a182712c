#include "app/SongGridMenus.h"

#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "platform/Grid.h"
#include "util/AnsiCase.h"
#include "util/NumberText.h"

#include <QCursor>

void SongGridMenus::Attach(App &app, Grid &grid, int numberColumn, RowReference reference)
{
    QObject::connect(
        &grid, &Grid::mouseButtonPressed, &grid, [&app, &grid, numberColumn](int button, int) {
            const int row = grid.SelectedRow();
            if (button != 2 || row < 0)
                return;
            app.Popups().ShowSongMenu(SongOfRow(grid, row, numberColumn), QCursor::pos());
        });
    QObject::connect(
        &grid, &Grid::rowDoubleClicked, &grid, [&app, &grid, numberColumn, reference](int row) {
            if (row < 0)
                return;
            app.session.shared.ContextSongNumber = SongOfRow(grid, row, numberColumn);
            app.session.shared.ContextReference = reference ? reference(row) : QString();
            app.router.Run(Command::Voir);
        });
}

void SongGridMenus::AttachTypeAhead(Grid &grid, int column, bool upperCaseCell)
{
    QObject::connect(&grid, &Grid::keyPressed, &grid,
        [&grid, column, upperCaseCell](int, Qt::KeyboardModifiers modifiers, const QString &text) {
            if (text.size() != 1 || !text[0].isPrint()
                || (modifiers & (Qt::ControlModifier | Qt::AltModifier)))
                return;
            const int row = TypeAheadRow(grid, column, text[0], upperCaseCell);
            if (row >= 0)
                grid.SetSelectedRow(row);
        });
}

int SongGridMenus::TypeAheadRow(const Grid &grid, int column, QChar typed, bool upperCaseCell)
{
    const QChar wanted = AnsiCase::upper(typed);
    const int rows = grid.rowCount();
    const int selected = grid.SelectedRow();
    for (int step = 1; step <= rows; ++step) {
        // From the row after the selected one round to the one before it.
        const int row = selected < 0 ? step - 1 : (selected + step) % rows;
        if (selected >= 0 && row == selected)
            break;
        const QString cell = grid.CellText(row, column);
        if (cell.isEmpty())
            continue;
        if ((upperCaseCell ? AnsiCase::upper(cell[0]) : cell[0]) == wanted)
            return row;
    }
    return -1;
}

void SongGridMenus::ClearContext(App &app)
{
    app.session.shared.ContextSongNumber = 0;
    app.session.shared.ContextReference.clear();
}

qint16 SongGridMenus::SongOfRow(const Grid &grid, int row, int numberColumn)
{
    const auto value
        = NumberText::ToInt16(NumberText::LeadingValue(grid.CellText(row, numberColumn)));
    return value.value_or(0);
}
