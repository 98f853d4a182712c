#pragma once

#include "app/ChildWindow.h"

#include <QWidget>

class App;
class Grid;
class QPushButton;

// "Voir les chants d'un recueil": every songbook by name, and the songs of the one clicked by
// title, several of which can be printed one after the other, each under its own reference.
// The songs shown become the found songs when the user leaves the window.
class ImprimerChtRecueils : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    explicit ImprimerChtRecueils(App &app, QWidget *parent = nullptr);

    void Activated() override;
    void Deactivated() override;

    // Shows the songs of the selected songbook ("Chargement").
    void LoadSongs();
    // Empties the song grid; it is filled again at the next activation.
    void EmptySongs();
    void PrintSelected();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The reference a row is printed and viewed under: the abbreviation and its "N° rec.".
    QString RowReference(int row) const;
    void ExportList();

    App &m_app;
    bool m_placed = false;
    Grid *m_songbooks;
    Grid *m_songs;
    QPushButton *m_imprimer;
    QPushButton *m_quitter;
    QPushButton *m_toutEnlever;
    QPushButton *m_toutSelect;
};
