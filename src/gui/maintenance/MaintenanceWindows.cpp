/*
 * Registers the maintenance commands. The status, update and text export dialogs each run modally
 * on the stack, centred over the frame, and are destroyed when their handler returns. The about
 * box is a frameless child window the router creates through its factory. The frame gets a factory
 * for its warning window, and BackupCommands registers the backup and the restore.
 */
#include "maintenance/MaintenanceWindows.h"

#include "app/App.h"
#include "app/MenusMDI.h"
#include "app/WindowHelpers.h"
#include "indexes/IndexRebuild.h"
#include "maintenance/Avertissement.h"
#include "maintenance/BackupCommands.h"
#include "maintenance/Copyrights.h"
#include "maintenance/Etat.h"
#include "maintenance/Format_Texte.h"
#include "maintenance/MAJ_BdDonnees.h"

void MaintenanceWindows::Register(App &app, MenusMDI &frame)
{
    CommandRouter &router = app.router;
    router.SetHandler(Command::EtatBase, [&app, &frame] {
        Etat status(app, &frame);
        WindowHelpers::CentreOverMainWindow(&status, &frame);
        status.exec();
    });
    router.SetChildWindow(
        Command::APropos, QStringLiteral("Copyrights"), [&app] { return new Copyrights(app); },
        Qt::FramelessWindowHint);
    frame.SetWarningWindow([&app] { return new Avertissement(app); });
    router.SetHandler(Command::MiseAJour, [&app, &frame] {
        MAJ_BdDonnees update(app, &frame);
        WindowHelpers::CentreOverMainWindow(&update, &frame);
        update.exec();
    });
    router.SetHandler(Command::TransfertTexte, [&app, &frame] {
        // The export reads what the files hold now.
        app.session.database.CloseAllDataFiles();
        // The database is reopened before the dialog is built, so the dialog's list and file names
        // are set up against freshly opened files.
        IndexRebuild::OpenDatabase(app.session.database);
        Format_Texte exporter(app, &frame);
        WindowHelpers::CentreOverMainWindow(&exporter, &frame);
        exporter.exec();
    });
    BackupCommands::Register(app);
}
