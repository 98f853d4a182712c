#pragma once

#include "app/ChildWindow.h"

#include <QWidget>

class App;
class Grid;
class QLabel;
class QPushButton;

// "Consultation / Impression de la liste des chants d'un thème": the songs of the chosen theme
// (its first 250), of which the chosen ones are printed as a list or added to the personal list.
class Impress_theme : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    static constexpr auto kName = "Impress_theme";

    explicit Impress_theme(App &app, QWidget *parent = nullptr);

    void Activated() override;
    int Theme() const { return m_theme; }
    void EmptySongGrid();

    // "Aperçu / &impression de la liste des chants choisis".
    void Print();
    // "Ajouter les chants choisis à la liste personnalisée".
    void AddToPersonalList();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildButtons();
    void ChooseTheme(int row);
    void FillSongs();
    void HandFoundSongs();
    QList<int> ChosenSongs() const;

    App &m_app;
    int m_theme = 0;
    bool m_placed = false;
    Grid *m_themes;
    QLabel *m_nom;
    Grid *m_songs;
};
