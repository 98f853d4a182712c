#include "projection/ProjectionWindows.h"

#include "app/App.h"
#include "projection/RETROPROJECTION.h"

void ProjectionWindows::Register(App &app, QWidget *frame)
{
    app.router.SetHandler(
        Command::VoirDiapositive, [&app, frame] { RETROPROJECTION::Project(app, frame); });
}
