#pragma once

#include "app/ChildWindow.h"

#include <QWidget>

class App;
class Grid;
class QFrame;
class QPushButton;

// "Liste des chants trouvés": the songs of the last song list the user left (the found songs),
// with their title pair, author 1 and title 1. The grid is filled when the window is activated
// with an empty grid; any change of the found songs empties it.
class ListeRecherche : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    explicit ListeRecherche(App &app, QWidget *parent = nullptr);

    void Activated() override;
    void EmptyGrid();
    // "Vider la &liste".
    void ClearList();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Arrange();

    App &m_app;
    bool m_placed = false;
    QFrame *m_frame;
    QPushButton *m_fermer;
    QPushButton *m_vider;
    Grid *m_grid;
};
