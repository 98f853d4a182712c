#include "app/App.h"

#include "app/Feuille_PopUpMenus.h"

#include <QMainWindow>

App::App(const QString &drive, std::unique_ptr<Prompter> prompter)
    : m_prompter(std::move(prompter))
    , session(drive, progress)
    , router(*this)
{
    m_prompter->SetDefaultCaption(Session::ApplicationTitle());
}

App::~App() = default;

Feuille_PopUpMenus &App::Popups()
{
    if (!m_popups)
        m_popups = std::make_unique<Feuille_PopUpMenus>(*this);
    return *m_popups;
}

QMainWindow *App::MainWindow() const
{
    return m_mainWindow;
}

void App::SetMainWindow(QMainWindow *window)
{
    m_mainWindow = window;
    m_prompter->SetParent(window);
}
