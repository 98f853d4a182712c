#include "search/FoundSongsFeeder.h"

#include "app/App.h"
#include "app/ChildWindows.h"
#include "platform/Grid.h"
#include "search/ResultGrid.h"

#include <QEvent>
#include <QMdiSubWindow>

FoundSongsFeeder::FoundSongsFeeder(App &app, QWidget &window, Grid &grid, int numberColumn)
    : QObject(&window)
    , m_app(app)
    , m_window(window)
    , m_grid(grid)
    , m_column(numberColumn)
{
    window.installEventFilter(this);
}

void FoundSongsFeeder::Feed()
{
    m_app.session.foundSongs.SetFoundSongsFromList(ResultGrid::ColumnTexts(m_grid, m_column));
}

void FoundSongsFeeder::WatchFrame()
{
    QMdiSubWindow *sub = ChildWindows::SubWindowOf(&m_window);
    if (!sub || sub == m_sub)
        return;
    m_sub = sub;
    connect(sub, &QMdiSubWindow::windowStateChanged, this,
        [this](Qt::WindowStates before, Qt::WindowStates now) {
            if ((before & Qt::WindowActive) && !(now & Qt::WindowActive))
                Feed();
        });
}

bool FoundSongsFeeder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window) {
        switch (event->type()) {
        case QEvent::Show:
            WatchFrame();
            break;
        // The frame itself losing the activation reaches its children as this event.
        case QEvent::WindowDeactivate:
        case QEvent::Close:
            Feed();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
