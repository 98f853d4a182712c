#include "maintenance/MaintenanceWindows.h"

#include "app/App.h"
#include "app/MenusMDI.h"
#include "app/WindowHelpers.h"
#include "maintenance/Avertissement.h"
#include "maintenance/BackupCommands.h"
#include "maintenance/Copyrights.h"
#include "maintenance/Etat.h"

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
    BackupCommands::Register(app);
}
