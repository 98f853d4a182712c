#pragma once

#include "app/ChildWindow.h"
#include "collections/SongbookNumbers.h"
#include "songs/EditingState.h"

#include <QWidget>

class App;
class Grid;
class QLabel;
class QLineEdit;
class QPushButton;

// "Ajouter / supprimer un chant d'un recueil": gives one song its number in a songbook in use,
// or takes it out of one. Idle, it waits for a song; editing (EditingWindowCount one higher, the
// window cannot be closed), the songbook clicked shows the song's number there to store or
// remove, and either brings the window back to idle.
class FrmChantsRecueils : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    explicit FrmChantsRecueils(App &app, QWidget *parent = nullptr);

    void Activated() override;
    bool IsEditing() const { return m_editing.IsEditing(); }

    void ChooseSong();
    void ShowSongbook(int row);
    void StoreNumber();
    void RemoveSong();
    void EnterIdleState();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void EnterEditingState();
    void ClearSongbookChoice();

    App &m_app;
    EditingState m_editing;
    bool m_placed = false;
    int m_song = 0;
    int m_songbook = 0;
    SongbookLinkPlace m_link;
    QLineEdit *m_number;
    QPushButton *m_ok;
    QPushButton *m_quitter;
    QLabel *m_title;
    Grid *m_list;
    QLineEdit *m_numberInSongbook;
    QLabel *m_numberCaption;
    QPushButton *m_valider;
    QPushButton *m_supprimer;
    QPushButton *m_abandonner;
};
