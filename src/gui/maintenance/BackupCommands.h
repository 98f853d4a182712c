#pragma once

class App;

// "&Sauvegarder" and "&Restaurer": the settings saved first, the file dialogs and the messages
// around the core's backup and staged restore.
class BackupCommands
{
public:
    static void Register(App &app);

    static void Sauvegarder(App &app);
    static void Restaurer(App &app);
};
