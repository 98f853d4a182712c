#include "collections/CollectionWindows.h"

#include "app/App.h"
#include "app/WindowHelpers.h"
#include "collections/FrmChantsRecueils.h"
#include "collections/Gestion_Recueils.h"
#include "collections/ImprimerChtRecueils.h"

void CollectionWindows::Register(App &app, QWidget *frame)
{
    CommandRouter &router = app.router;
    router.SetHandler(Command::GererRecueils, [&app, frame] {
        Gestion_Recueils manager(app, frame);
        WindowHelpers::CentreOverMainWindow(&manager, frame);
        manager.exec();
    });
    router.SetChildWindow(Command::ChantsRecueil, QStringLiteral("ImprimerChtRecueils"),
        [&app] { return new ImprimerChtRecueils(app); });
    router.SetChildWindow(Command::RecueilsEtChants, QStringLiteral("FrmChantsRecueils"),
        [&app] { return new FrmChantsRecueils(app); });
}
