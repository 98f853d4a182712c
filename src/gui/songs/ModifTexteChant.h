#pragma once

#include "app/ChildWindow.h"
#include "lyrics/LyricsEdit.h"
#include "songs/EditingState.h"

#include <QWidget>

class App;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The lyrics editor "Modifier le texte d'un chant": edits the lyrics of one song and writes back
// its copyright block as it was (the file's own lines, or those composed from the record). While
// it edits, EditingWindowCount is one higher and the window cannot be closed.
class ModifTexteChant : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    explicit ModifTexteChant(App &app, QWidget *parent = nullptr);

    void Activated() override;
    bool IsEditing() const { return m_editing.IsEditing(); }

    void Modify();
    void Save();
    void Abandon();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void EnterNumberState();
    void EnterEditState();

    App &m_app;
    LyricsEdit m_edit;
    EditingState m_editing;
    bool m_placed = false;
    QLineEdit *m_number;
    QPushButton *m_ok;
    QPushButton *m_quitter;
    QLabel *m_title;
    QPlainTextEdit *m_texte;
    QPushButton *m_enregistrer;
    QPushButton *m_abandonner;
};
