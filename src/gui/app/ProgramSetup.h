#pragma once

class QApplication;

// What the running program sets on the application before any window opens: its name (and no
// display name, which Qt would append to every caption), and Qt's own dialogs (colours, files)
// in French.
class ProgramSetup
{
public:
    static void Apply(QApplication &application);
    // True when Qt's French translation was found and installed; without it Qt's own dialogs
    // stay in English.
    static bool InstallQtFrench(QApplication &application);
};
