#pragma once

#include <QDialog>

#include <vector>

class App;
class Grid;
class QLineEdit;
class QPushButton;

// "Gestion des listes personnalisées": gives the personal list its title and
// subtitle, saves it under a number, loads or deletes a saved list, and prints
// the personal list. Two states: the titles are edited until a save button is
// pressed; then a saved list is chosen in the grid.
class ImprimerReunion : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kWidthTwips = 6600;

    ImprimerReunion(App &app, QWidget *parent = nullptr);

    void done(int result) override;

private:
    void BuildBoxes();
    void BuildButtons();
    void EnterEditing();
    void EnterChoosing();
    void FillGrid();
    void SaveAndChoose();
    void SaveAsNew();
    bool Save(bool newList);
    void RowClicked(int row);
    void LoadChosen();
    void DeleteChosen();
    void Print();
    // The number of the selected row's list, 0 when no row is selected.
    int ChosenNumber() const;
    QString ChosenTitle() const;

    App &m_app;
    QLineEdit *m_titre = nullptr;
    QLineEdit *m_sousTitre = nullptr;
    QPushButton *m_enregistrer = nullptr;
    QPushButton *m_nouvelleListe = nullptr;
    Grid *m_listes = nullptr;
    QPushButton *m_charger = nullptr;
    QPushButton *m_supprimer = nullptr;
    QPushButton *m_imprimer = nullptr;
    QPushButton *m_abandonner = nullptr;
};
