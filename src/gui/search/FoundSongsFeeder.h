#pragma once

#include <QObject>
#include <QPointer>

class App;
class Grid;
class QMdiSubWindow;

// Hands a song list window's grid to the found songs each time the user leaves the window
// (another window of the program becomes active, or the whole frame loses the activation) and
// when it closes: the numbers of one column, in displayed order. An empty grid empties them.
class FoundSongsFeeder : public QObject
{
    Q_OBJECT
public:
    // Watches window (a child of the frame) from its first showing on.
    FoundSongsFeeder(App &app, QWidget &window, Grid &grid, int numberColumn);

    void Feed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void WatchFrame();

    App &m_app;
    QWidget &m_window;
    Grid &m_grid;
    int m_column;
    QPointer<QMdiSubWindow> m_sub;
};
