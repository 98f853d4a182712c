#pragma once

#include "app/Command.h"

#include <QObject>
#include <map>

class App;
class QAction;
class QMenu;
class QMainWindow;

// The main window's menus, their captions and shortcuts. Each entry runs its command through the
// router and is enabled while the router can carry it out. "&Fenêtres" also lists the open
// child windows.
class MenuTree : public QObject
{
    Q_OBJECT
public:
    MenuTree(App &app, QMainWindow &window);

    QAction *Action(Command command) const;
    QMenu *Menu(const QString &objectName) const;
    // Enables each entry whose command the router can carry out.
    void Refresh();

private:
    void Build();
    void FillWindowMenu();

    App &m_app;
    QMainWindow &m_window;
    std::map<Command, QAction *> m_actions;
    QMenu *m_windowMenu = nullptr;
    QList<QAction *> m_windowEntries;
};
