#pragma once

#include "app/ChoixSuffixe.h"

#include <functional>

class App;

// The start-up sequence up to the main window: folders, settings, a folder code whose data
// folder can be entered (asked for as long as needed), and the database opened.
class StartUp
{
public:
    using FolderChooser = std::function<ChoixSuffixe::Outcome(App &)>;

    explicit StartUp(App &app, FolderChooser chooser = ChoixSuffixe::Choose);

    // False when the user chose to quit (or the root folder cannot be used).
    bool Run(const QString &documentsFolder);

private:
    bool EnterRootFolder();

    App &m_app;
    FolderChooser m_chooser;
};
