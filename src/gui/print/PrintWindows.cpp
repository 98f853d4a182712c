#include "print/PrintWindows.h"

#include "app/App.h"
#include "print/Config_Impression_Cht.h"

void PrintWindows::Register(App &app, QWidget *frame)
{
    app.router.SetHandler(Command::Configuration, [&app, frame] {
        Config_Impression_Cht dialog(app, frame);
        dialog.exec();
    });
}
