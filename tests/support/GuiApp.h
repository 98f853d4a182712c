#pragma once

#include "app/StartUp.h"

#include <QString>
#include <memory>

class App;
class MenusMDI;
class ScriptedPrompter;

// One program run for a GUI test: an App over a drive folder, answering through a scripted
// prompter, started like the program (documents folder inside the drive), and its main window
// on demand. Fresh per test case.
class GuiApp
{
public:
    explicit GuiApp(const QString &drive);
    ~GuiApp();

    App &app() const { return *m_app; }
    ScriptedPrompter &prompter() const { return *m_prompter; }

    // The start-up steps. The folder-code dialog is answered by chooser; without one, the
    // dialog showing up fails the test.
    bool Start(StartUp::FolderChooser chooser = {});
    // The main window, made and shown (1280 x 800) on first use.
    MenusMDI &Frame();
    bool HasFrame() const { return m_frame != nullptr; }

private:
    ScriptedPrompter *m_prompter;
    std::unique_ptr<App> m_app;
    std::unique_ptr<MenusMDI> m_frame;
};
