#pragma once

#include "app/ChildWindow.h"

#include <QWidget>

class App;
class Grid;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Rechercher un chant par son texte": the songs whose lyrics hold a line with the words typed,
// each with the first such line, read from the concordance. While the concordance is missing or
// empty, every activation offers to build it; "&MAJ concordance" rebuilds it on request. The
// songs listed become the found songs when the user leaves the window.
class Rechercher_Dans_Textes : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    explicit Rechercher_Dans_Textes(App &app, QWidget *parent = nullptr);

    void Activated() override;
    void Deactivated() override;

    // "&Rechercher".
    void Search();
    // Asks, then rebuilds the concordance when the answer is Yes.
    void RebuildConcordance();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildControls();
    void PrepareGrid();
    void ArrangeFor(int widthTwips, int heightTwips);
    void FeedFoundSongs();
    void CtrlK();

    App &m_app;
    bool m_placed = false;
    bool m_asking = false;
    QLabel *m_label;
    QLineEdit *m_extract;
    QProgressBar *m_progress;
    QPushButton *m_rebuild;
    QFrame *m_frame;
    QPushButton *m_ok;
    QPushButton *m_close;
    Grid *m_grid;
};
