#pragma once

#include "app/ChildWindow.h"
#include "search/CopyrightSearch.h"

#include <QWidget>

class App;
class Grid;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Rechercher un copyright": the copyright holders whose names hold an extract, the name and
// address of the one chosen, and the songs whose author or translation copyright it holds. The
// songs listed become the found songs when the window is left.
class RechercheCopyRight : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    explicit RechercheCopyRight(App &app, QWidget *parent = nullptr);

    void Activated() override;
    // The administrator chosen from the grid (0 until a row is chosen).
    int ChosenAdministrator() const { return m_chosen; }

    // "&Rechercher".
    void Search();
    // A click on an administrator row.
    void ChooseRow(int row);
    // "&Chants sous ce copyright général" and "Chants sous ce copyright &traduction".
    void ListSongs(CopyrightSearch::Holder holder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildControls();
    void BuildGrids();
    void ExtractFocused();
    void FeedFoundSongs();
    void ExportSongs();

    App &m_app;
    int m_chosen = 0;
    bool m_placed = false;
    QLineEdit *m_extract;
    QPushButton *m_search;
    QPushButton *m_close;
    QProgressBar *m_progress;
    Grid *m_administrators;
    QLabel *m_name;
    QPushButton *m_general;
    QPushButton *m_translation;
    Grid *m_songs;
};
