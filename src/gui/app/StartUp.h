#pragma once

#include "app/ChoixSuffixe.h"
#include "session/Session.h"

#include <functional>

class App;

// The program's start-up up to the main window, and its folder changes: the session's own steps
// (Session::Start, Session::ChangeFolder), with the folder-code dialog to ask for a code and the
// messages shown.
class StartUp
{
public:
    using FolderChooser = std::function<ChoixSuffixe::Outcome(App &)>;

    explicit StartUp(App &app, FolderChooser chooser = ChoixSuffixe::Choose);

    // False when the user chose to quit (or the root folder cannot be used).
    bool Run(const QString &documentsFolder);
    // "Choix d'un dossier": every child window closed, the folder left, the dialog, the folder
    // of the code then in force opened. False when the user chose to quit; true also when a
    // child window refused to close (nothing changed then).
    bool ChangeFolder();

private:
    Session::FolderChooser Chooser();

    App &m_app;
    FolderChooser m_chooser;
};
