#pragma once

#include "projection/ProjectionList.h"

#include <QDialog>

class App;
class ControlColumn;
class Diapo;
struct ProjectionCommand;

// The projection window: the whole screen, black, without border, modal. The operator picks a
// song by number, songbook reference or title words (entry mode, with the control column), then
// drives its slide (show mode): scrolls, jumps between stanzas, resizes the text, blanks the
// screen, steps through the meeting's list, and opens the settings, by keyboard, mouse or the
// "Rétroprojection" popup menu.
class RETROPROJECTION : public QDialog
{
    Q_OBJECT
public:
    RETROPROJECTION(App &app, QWidget *parent = nullptr);
    ~RETROPROJECTION() override;

    // Opens the window modally on the screen of the parent and returns when it is closed.
    static void Project(App &app, QWidget *parent);

    Diapo *diapo() const { return m_diapo; }
    ControlColumn *column() const { return m_column; }
    const ProjectionList &list() const { return m_list; }
    int CurrentSong() const { return m_current; }
    bool InEntryMode() const;

    // The window's actions, as the keys, buttons and the popup menu run them.
    void EnterEntryMode();
    void OkStep();
    void DrawSong(int song);
    void NextSong();
    void PreviousSong();
    void HideSlide();
    void ShowSlide();
    void RunCommand(const ProjectionCommand &command);
    void ShowPopupMenu(const QPoint &globalPos);
    void OpenGlobalSettings();
    void OpenSongSettings();

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Load();
    void TakeContextSong();
    void EnterShowMode();
    void PlaceSlide();
    bool HandleKey(int code, Qt::KeyboardModifiers modifiers);
    void RecordInList(int song, const QString &key);
    void RefreshPopupEntries();
    void GoToEntry(int index);
    QString PictureFile(const QString &path) const;

    App &m_app;
    Diapo *m_diapo;
    ControlColumn *m_column;
    ProjectionList m_list;
    int m_current = 0;
    bool m_contextTaken = false;
};
