#include "print/PrintWindows.h"

#include "app/App.h"
#include "print/ChoixReference.h"
#include "print/Config_Impression_Cht.h"
#include "print/ImprimerLesChants.h"

void PrintWindows::Register(App &app, QWidget *frame)
{
    CommandRouter &router = app.router;
    router.SetHandler(Command::Configuration, [&app, frame] {
        Config_Impression_Cht dialog(app, frame);
        dialog.exec();
    });
    router.SetHandler(Command::Imprimer, [&app] {
        ImprimerLesChants prompt(app);
        prompt.exec();
    });
    router.SetHandler(Command::ImprimerChant, [&app] {
        ChoixReference sheet(app);
        sheet.exec();
    });
}
