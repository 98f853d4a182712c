#include "search/SearchWindows.h"

#include "app/App.h"
#include "search/ListerChants.h"
#include "search/ListerChantsCles.h"
#include "search/RechercheCopyRight.h"

void SearchWindows::Register(App &app)
{
    CommandRouter &router = app.router;
    router.SetChildWindow(Command::ChercherCopyright, QStringLiteral("RechercheCopyRight"),
        [&app] { return new RechercheCopyRight(app); });
    router.SetChildWindow(Command::ListerTitres, QStringLiteral("ListerChants"),
        [&app] { return new ListerChants(app); });
    router.SetChildWindow(Command::ListerCles, QStringLiteral("ListerChantsCles"),
        [&app] { return new ListerChantsCles(app); });
}
