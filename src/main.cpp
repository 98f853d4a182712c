// The program: start-up (folders, settings, folder code, database), then the main window.

#include "App.h"
#include "LaunchOptions.h"
#include "MenusMDI.h"
#include "QtPrompter.h"
#include "StartUp.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cantrelo"));
    QApplication::setApplicationDisplayName(Session::ApplicationTitle());

    App app(LaunchOptions::Drive(QApplication::arguments()), std::make_unique<QtPrompter>());
    StartUp startUp(app);
    if (!startUp.Run(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)))
        return 0;
    MenusMDI frame(app);
    frame.showMaximized();
    return application.exec();
}
