#pragma once

#include "app/ChildWindow.h"

#include <QWidget>

class App;
class Grid;
class QLabel;
class QPushButton;

// "Ajouter / ôter un chant d'un thème": every theme, marked "X" when the window's song belongs
// to it; the button (or a double click) adds the song to the chosen theme or takes it out. The
// song comes from ContextSongNumber and stays until another one is handed over.
class Theme_1_Chant : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    static constexpr auto kName = "Theme_1_Chant";

    explicit Theme_1_Chant(App &app, QWidget *parent = nullptr);

    void Activated() override;
    int Song() const { return m_song; }
    void EmptyGrid();
    // The button: the song joins or leaves the selected row's theme.
    void Toggle();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Load();
    void RefreshCaption();

    App &m_app;
    int m_song = 0;
    bool m_placed = false;
    QLabel *m_title;
    Grid *m_themes;
    QPushButton *m_toggle;
    QPushButton *m_quitter;
};
