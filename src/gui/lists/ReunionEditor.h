#pragma once

#include "songs/EditingState.h"

#include <QObject>
#include <QString>

class Grid;
class PersonalList;
class QLineEdit;
struct SharedState;

// The in-place edit of one row of the personal list: the key and title editors laid exactly
// over the row's cells, every change copied at once into the row, and the window's part in
// EditingWindowCount while the edit lasts. Only a free row's title may be typed.
class ReunionEditor : public QObject
{
    Q_OBJECT
public:
    ReunionEditor(Grid &grid, PersonalList &list, SharedState &shared);

    QLineEdit *Key() const { return m_key; }
    QLineEdit *Title() const { return m_title; }
    bool IsEditing() const { return m_state.IsEditing(); }
    int Row() const { return m_row; }

    // Starts editing a row shown whole in the grid, the focus in the title editor when asked
    // and allowed, else in the key editor. False when no edit started.
    bool Begin(int row, bool titleFocus);
    // Ends the edit keeping what was typed.
    void End();
    // Puts back the key and title the row had when the edit began, then ends the edit.
    void Restore();

signals:
    void started();
    void ended();

private:
    bool RowShownWhole(int row) const;
    void WidenColumns();
    void Place(QLineEdit *editor, int column);
    void Copy(QLineEdit *editor, int column);

    Grid &m_grid;
    PersonalList &m_list;
    EditingState m_state;
    QLineEdit *m_key;
    QLineEdit *m_title;
    int m_row = -1;
    QString m_keyBefore;
    QString m_titleBefore;
};
