#pragma once

#include <QMenu>
#include <QPixmap>
#include <QWidget>
#include <map>

class App;

// The hidden window that carries the three popup menus shared by every window (the song menu,
// the projection menu and the preview's export menu) and the shared pictures. It is never
// shown. The projection and export menus only leave a command string in PendingCommand; the
// song menu runs its command through the router.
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
    // Command menus: PendingCommand emptied, the menu shown, the command read and emptied.
    QString ShowProjectionMenu(const QPoint &globalPos);
    QString ShowExportMenu(const QPoint &globalPos);

    const QPixmap &Picture(const QString &name) const;

private:
    void BuildSongMenu();
    void BuildProjectionMenu();
    void BuildExportMenu();
    QAction *AddCommand(
        QMenu &menu, const QString &name, const QString &caption, const QString &command);
    QString ShowCommandMenu(QMenu &menu, QAction *defaultEntry, const QPoint &globalPos);
    void EnableSongEntries(bool editing, const QStringList &alsoDisabled = {});

    App &m_app;
    QMenu m_songs;
    QMenu m_projection;
    QMenu m_export;
    QList<QAction *> m_projectionEntries;
    std::map<QString, QPixmap> m_pictures;
};
