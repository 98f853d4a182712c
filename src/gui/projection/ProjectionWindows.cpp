#include "ProjectionWindows.h"

#include "App.h"
#include "Config_Impression_Cht.h"
#include "RETROPROJECTION.h"

void ProjectionWindows::Register(App &app, QWidget *frame)
{
    app.router.SetHandler(
        Command::VoirDiapositive, [&app, frame] { RETROPROJECTION::Project(app, frame); });
    app.router.SetHandler(Command::Configuration, [&app, frame] {
        Config_Impression_Cht dialog(app, frame);
        dialog.exec();
    });
}
