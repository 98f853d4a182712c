#include "songs/SongWindows.h"

#include "app/App.h"
#include "songs/ModifTexteChant.h"
#include "songs/ModifierChant.h"
#include "songs/VoirChant.h"

void SongWindows::Register(App &app)
{
    CommandRouter &router = app.router;
    router.SetChildWindow(
        Command::Voir, QStringLiteral("VoirChant"), [&app] { return new VoirChant(app); });
    router.SetChildWindow(Command::GererChants, QStringLiteral("ModifierChant"),
        [&app] { return new ModifierChant(app); });
    router.SetChildWindow(Command::ModifierTexte, QStringLiteral("ModifTexteChant"),
        [&app] { return new ModifTexteChant(app); });
}
