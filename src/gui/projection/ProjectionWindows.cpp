#include "projection/ProjectionWindows.h"

#include "app/App.h"
#include "print/Config_Impression_Cht.h"
#include "projection/RETROPROJECTION.h"

void ProjectionWindows::Register(App &app, QWidget *frame)
{
    app.router.SetHandler(
        Command::VoirDiapositive, [&app, frame] { RETROPROJECTION::Project(app, frame); });
    app.router.SetHandler(Command::Configuration, [&app, frame] {
        Config_Impression_Cht dialog(app, frame);
        dialog.exec();
    });
}
