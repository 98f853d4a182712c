#pragma once

#include "app/ChildWindow.h"
#include "search/SongListing.h"

#include <QStringList>
#include <QWidget>

class App;
class Grid;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The window shared by the listings by title and by key: the songs in the order file's order
// from a typed prefix, 400 a page, "&Poursuivre" for the next page. The last value listed is
// written back into the prefix box for the user to see where the page ended.
class SongListingWindow : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    struct Layout
    {
        QString name;
        QString caption;
        QString prefixLabel;
        SongListing::Order order;
        int prefixLength;
        QStringList columns;
        int numberColumn; // from 0
        int typeAheadColumn; // from 0
    };

    SongListingWindow(App &app, const Layout &layout, QWidget *parent = nullptr);

    void Activated() override;
    // "&Lister" / "&Poursuivre".
    void ListPage();
    // Where the next "&Poursuivre" starts (1-based position in the order file).
    int StartPosition() const { return m_start; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // The column widths in twips for a window s = width / 9600 times as wide as laid out.
    virtual QList<int> ColumnWidths(double s, int gridWidth) const = 0;

private:
    void BuildControls();
    void PrefixFocused();

    App &m_app;
    Layout m_layout;
    int m_start = 1;
    bool m_placed = false;
    QLabel *m_label;
    QLineEdit *m_prefix;
    QPushButton *m_list;
    QPushButton *m_close;
    QProgressBar *m_progress;
    Grid *m_grid;
};
