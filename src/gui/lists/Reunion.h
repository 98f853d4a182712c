#pragma once

#include "app/ChildWindow.h"
#include "lists/PersonalList.h"
#include "lists/ReunionControls.h"

#include <QWidget>

class App;
class QMdiSubWindow;
class ReunionEditor;

// The personal list window "Liste personnalisée [title]": the songs prepared for one meeting,
// found by an extract of their title line or typed as free rows, moved, sorted, removed, their
// key adjusted in place; transferred to a text file or handed to the saved lists. The list file
// is saved after every operation and whenever the window is left, so that the projection
// always opens on the list as it stands.
class Reunion : public QWidget, public ChildWindow
{
    Q_OBJECT
public:
    static constexpr const char *kName = "Reunion";

    explicit Reunion(App &app, QWidget *parent = nullptr);
    ~Reunion() override;

    void Activated() override;
    const PersonalList &List() const { return m_list; }
    ReunionEditor &Editor() const { return *m_editor; }

    // The buttons.
    void Search();
    void AddOutside();
    void MoveUp();
    void MoveDown();
    void Remove();
    void RemoveAll();
    void SortByTitle();
    void SavedLists();
    void TransferToText();

    // Starts an edit of the selected row; the focus goes to the title editor unless the
    // remembered column is the key's.
    void EditSelectedRow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void ConnectControls();
    void ConnectGrid();
    void WatchKeys();
    bool KeyPressed(QObject *target, QKeyEvent *event);

    void LoadList();
    void SaveList();
    void ShowRows(int selected = -1);
    void RefreshCaption();
    void OfferFoundSongs();
    void Deactivated() override;
    void SubWindowActivated(QMdiSubWindow *active);
    void EnableControls();
    void DoubleClicked(int row);
    void RightPressed(int row);
    int SelectedSong() const;

    App &m_app;
    PersonalList m_list;
    bool m_offerDone = false;
    bool m_active = false;
    bool m_closed = false;
    bool m_placed = false;
    bool m_unreadable = false;
    int m_column = 1;
    ReunionControls m_c;
    ReunionEditor *m_editor;
};
