#pragma once

#include "app/ChildWindows.h"
#include "app/CommandRouter.h"
#include "app/GuiProgress.h"
#include "app/ProgramData.h"
#include "platform/Prompter.h"
#include "session/Session.h"

#include <QObject>
#include <QPointer>
#include <memory>

class Feuille_PopUpMenus;
class QMainWindow;

// Everything one run of the program holds: the session (folders, settings, the open database,
// the found songs and the state windows share), the prompter, the child windows of the frame
// and the command router. Windows receive it by reference; a test builds a fresh one per case.
class App : public QObject
{
    Q_OBJECT
public:
    App(const QString &drive, std::unique_ptr<Prompter> prompter);
    ~App() override;

    Prompter &prompter() { return *m_prompter; }
    // The hidden holder of the popup menus and shared pictures, made when first needed.
    Feuille_PopUpMenus &Popups();
    QMainWindow *MainWindow() const;
    void SetMainWindow(QMainWindow *window);

    // How long the warning window shows its notice before the product picture.
    int WarningDelayMs = 8000;

private:
    std::unique_ptr<Prompter> m_prompter;

public:
    GuiProgress progress;
    Session session;
    ProgramData data;
    ChildWindows children;
    CommandRouter router;

signals:
    // The personal list file changed behind the personal list window's back: it reloads.
    void personalListChanged();
    // The supplier name of the open database may have changed: the frame refreshes its caption.
    void captionChanged();
    // A song's number in a songbook was stored or removed: the songbook songs window empties its
    // song grid and refills it when next activated.
    void songbookLinksChanged();

private:
    std::unique_ptr<Feuille_PopUpMenus> m_popups;
    QPointer<QMainWindow> m_mainWindow;
};
