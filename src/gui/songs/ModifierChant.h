#pragma once

#include "app/ChildWindow.h"
#include "songs/EditingState.h"
#include "songs/SongSaver.h"

#include <QWidget>
#include <memory>

class App;
class QFrame;
class QLineEdit;
class QPushButton;
class SongFields;

// The song manager "Gérer les chants": adds songs and modifies their record, lyrics and copyright
// lines. In its number state a song is chosen ("&Modifier") or a new one started ("&Ajouter");
// in its edit state the boxes are saved ("&Valider (F11)") or dropped ("A&bandonner"). While it
// edits, EditingWindowCount is one higher and the window cannot be closed. The order files its
// saves made stale are rebuilt when it is left or closed.
class ModifierChant : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    explicit ModifierChant(App &app, QWidget *parent = nullptr);
    ~ModifierChant() override; // SongFields is complete only in the .cpp

    void Activated() override;
    bool IsEditing() const { return m_editing.IsEditing(); }
    int EditedSong() const { return m_edit.song; }

    void Modify();
    void Add();
    void Restore();
    void Validate();
    void Abandon();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildControls();
    void EnterNumberState();
    void EnterEditState(bool restorable);
    void UpdateDefaultButton();
    void RebuildOrders();
    void Arrange();

    App &m_app;
    std::unique_ptr<SongFields> m_fields;
    SongEdit m_edit;
    EditingState m_editing;
    bool m_placed = false;
    SavedChanges m_pending;
    QLineEdit *m_number;
    QPushButton *m_ok;
    QPushButton *m_ajouter;
    QPushButton *m_quitter;
    QFrame *m_validation;
    QPushButton *m_valider;
    QPushButton *m_abandonner;
    QFrame *m_line;
};
