// The program: start-up (folders, settings, folder code, database), then the main window.

#include "app/App.h"
#include "app/LaunchOptions.h"
#include "app/MenusMDI.h"
#include "app/ProgramSetup.h"
#include "app/StartUp.h"
#include "groups/WindowGroups.h"
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    ProgramSetup::Apply(application);

    App app(LaunchOptions::Drive(QApplication::arguments()), std::make_unique<QtPrompter>());
    StartUp startUp(app);
    if (!startUp.Run(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)))
        return 0;
    MenusMDI frame(app, WindowGroups::Register);
    frame.showMaximized();
    return application.exec();
}
