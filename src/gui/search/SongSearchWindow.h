#pragma once

#include "app/ChildWindow.h"
#include "search/SearchRow.h"

#include <QWidget>
#include <functional>
#include <vector>

class App;
class FoundSongsFeeder;
class Grid;
class Progress;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// A search by an extract of one kind of field (the titles, the authors): the extract box, the
// progress bar, "&Rechercher" and "&Fermer" in a frame at the top right, and the result grid
// filling the rest. Its results become the found songs whenever the user leaves it.
class SongSearchWindow : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    using Search = std::function<std::vector<SearchRow>(
        App &app, const QString &extract, Progress &progress)>;

    struct Kind
    {
        QString name;
        QString caption;
        QString label;
        QString boxName;
        Search search;
        // The widths of columns 2 and 3 for a window and a grid of those widths, in twips.
        std::function<std::pair<int, int>(int windowWidth, int gridWidth)> columnWidths;
        // Type-ahead turns each title's first character to upper case before comparing.
        bool typeAheadOnUpperCase = false;
    };

    SongSearchWindow(App &app, Kind kind, QWidget *parent = nullptr);

    void Activated() override;
    // "&Rechercher".
    void RunSearch();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Arrange();

    App &m_app;
    Kind m_kind;
    bool m_placed = false;
    QLabel *m_label;
    QLineEdit *m_extract;
    QProgressBar *m_progress;
    QFrame *m_frame;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    Grid *m_grid;
    FoundSongsFeeder *m_feeder;
};
