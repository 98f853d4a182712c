#include "app/SongGridMenus.h"

#include "app/App.h"
#include "app/Feuille_PopUpMenus.h"
#include "platform/Grid.h"
#include "util/NumberText.h"

#include <QCursor>

void SongGridMenus::Attach(App &app, Grid &grid, int numberColumn)
{
    QObject::connect(
        &grid, &Grid::mouseButtonPressed, &grid, [&app, &grid, numberColumn](int button, int) {
            const int row = grid.SelectedRow();
            if (button != 2 || row < 0)
                return;
            app.Popups().ShowSongMenu(SongOfRow(grid, row, numberColumn), QCursor::pos());
        });
    QObject::connect(&grid, &Grid::rowDoubleClicked, &grid, [&app, &grid, numberColumn](int row) {
        if (row < 0)
            return;
        app.session.shared.ContextSongNumber = SongOfRow(grid, row, numberColumn);
        app.session.shared.ContextReference.clear();
        app.router.Run(Command::Voir);
    });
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
