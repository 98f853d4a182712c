#pragma once

#include "app/ChildWindow.h"

#include <QWidget>

class App;
class Grid;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Thèmes et chants": the songs of the chosen theme (its first 250), taken out one by one or
// all at once, and the search that proposes songs to add by words of their title line.
class Themes_chants : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    static constexpr auto kName = "Themes_chants";
    static constexpr int kExtractLength = 40;

    explicit Themes_chants(App &app, QWidget *parent = nullptr);

    void Activated() override;
    int Theme() const { return m_theme; }
    void EmptySongGrid();

    // "&Rechercher / Ajouter au thème".
    void Search();
    // "&Enlever le chant du thème".
    void RemoveSong();
    // "&Tout enlever".
    void RemoveAll();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildTop();
    void BuildBottom();
    void ChooseTheme(int row);
    void FillSongs();
    // Yes on a proposed song: false when the search ends.
    bool AddSong(int song);
    void RefreshSearchButton();
    void HandFoundSongs();
    void Arrange();

    App &m_app;
    int m_theme = 0;
    bool m_placed = false;
    QString m_themeName;
    Grid *m_themes;
    QLabel *m_nom;
    QLineEdit *m_extrait;
    QPushButton *m_rechercher;
    QProgressBar *m_progress;
    Grid *m_songs;
    QPushButton *m_enlever;
    QPushButton *m_toutEnlever;
    QPushButton *m_quitter;
};
