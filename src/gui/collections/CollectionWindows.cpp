#include "collections/CollectionWindows.h"

#include "app/App.h"
#include "app/WindowHelpers.h"
#include "collections/FrmChantsRecueils.h"
#include "collections/Gestion_Recueils.h"
#include "collections/Gestion_Themes.h"
#include "collections/Impress_theme.h"
#include "collections/ImprimerChtRecueils.h"
#include "collections/Theme_1_Chant.h"
#include "collections/Themes_chants.h"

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
    router.SetHandler(Command::GererThemes, [&app, frame] {
        Gestion_Themes manager(app, frame);
        WindowHelpers::CentreOverMainWindow(&manager, frame);
        manager.exec();
    });
    router.SetChildWindow(Command::ChantsTheme, QLatin1String(Impress_theme::kName),
        [&app] { return new Impress_theme(app); });
    router.SetChildWindow(Command::ThemesEtChants, QLatin1String(Themes_chants::kName),
        [&app] { return new Themes_chants(app); });
    router.SetChildWindow(Command::ChantEtThemes, QLatin1String(Theme_1_Chant::kName),
        [&app] { return new Theme_1_Chant(app); });
}
