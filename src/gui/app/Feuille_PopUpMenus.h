#pragma once

#include "app/MenuCommands.h"

#include <QMenu>
#include <QPixmap>
#include <QWidget>
#include <map>

class App;

// The hidden window that carries the three popup menus shared by every window (the song menu,
// the projection menu and the preview's export menu) and the shared pictures. It is never
// shown. The projection and export menus hand the chosen command back to the window that
// showed them; the song menu runs its command through the router.
class Feuille_PopUpMenus : public QWidget
{
    Q_OBJECT
public:
    explicit Feuille_PopUpMenus(App &app);

    QMenu &SongMenu() { return m_songs; }
    QMenu &ProjectionMenu() { return m_projection; }
    QMenu &ExportMenu() { return m_export; }
    QAction *Entry(const QString &name) const;

    // The song menu for a song of a list: its editing entries disabled while a window edits, and
    // the entries named in alsoDisabled (a window that already shows the song leaves out
    // "Voir_Donnees"); "Voir (&Données)" is the default entry while it is enabled. Everything is
    // enabled again afterwards.
    void ShowSongMenu(qint16 song, const QPoint &globalPos, const QStringList &alsoDisabled = {});
    // The projection's song entries 1, 2, ... (captions), placed before the first separator.
    void SetProjectionEntries(const QStringList &captions);
    // The command menus: the menu shown, and the entry chosen (None when it is dismissed).
    ProjectionCommand ShowProjectionMenu(const QPoint &globalPos);
    ExportCommand ShowExportMenu(const QPoint &globalPos);

    const QPixmap &Picture(const QString &name) const;

private:
    void BuildSongMenu();
    void BuildProjectionMenu();
    void BuildExportMenu();
    QAction *AddEntry(QMenu &menu, const QString &name, const QString &caption, int choice);
    void RunSongEntry(QAction *chosen);
    void EnableSongEntries(bool editing, const QStringList &alsoDisabled = {});

    App &m_app;
    QMenu m_songs;
    QMenu m_projection;
    QMenu m_export;
    QList<QAction *> m_projectionEntries;
    std::map<QString, QPixmap> m_pictures;
};
