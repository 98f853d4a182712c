#pragma once

#include "app/ChildWindow.h"

#include <QWidget>

class App;
class Grid;
class QPushButton;

// "Imprimer les chants trouvés": the found songs by title line and number; "Imprimer" opens
// the song printout of each selected row in turn, in grid order, each one closed before the
// next opens. The grid is filled when the window is activated with an empty grid; any change
// of the found songs empties it.
class ImprimerChtRecherches : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    explicit ImprimerChtRecherches(App &app, QWidget *parent = nullptr);

    void Activated() override;
    void EmptyGrid();
    // "Imprimer".
    void PrintSelected();

protected:
    void showEvent(QShowEvent *event) override;

private:
    App &m_app;
    bool m_placed = false;
    Grid *m_grid;
};
