#include "app/FrameCommands.h"

#include "app/App.h"
#include "app/MenusMDI.h"
#include "app/StartUp.h"
#include "indexes/IndexRebuild.h"
#include "lyrics/LyricsPacking.h"
#include "maintenance/DistributorInfo.h"

#include <QMdiArea>
#include <QUrl>

namespace {

void ChooseFolder(App &app, MenusMDI &frame)
{
    if (!StartUp(app).ChangeFolder())
        frame.QuitByProgram();
}

void RebuildIndexes(App &app)
{
    app.progress.SetBusy(true);
    const FileResult result = IndexRebuild::RebuildAllIndexes(app.session.database);
    app.progress.SetBusy(false);
    if (!result.Ok())
        app.prompter().Error(result.Message());
}

void PackLyrics(App &app)
{
    const PackingResult result = LyricsPacking::Textes_En_1_Fichier(app.session.database);
    if (!result.ok)
        app.prompter().Error(result.message);
}

} // namespace

void FrameCommands::Register(App &app, MenusMDI &frame)
{
    CommandRouter &router = app.router;
    router.SetHandler(Command::ChoixDossier, [&app, &frame] { ChooseFolder(app, frame); });
    router.SetHandler(Command::Indexation, [&app] { RebuildIndexes(app); });
    router.SetHandler(Command::EspaceDisque, [&app] { PackLyrics(app); });
    router.SetHandler(Command::Quitter, [&frame] { frame.QuitByProgram(); });
    router.SetHandler(Command::Cascade, [&app] { app.children.Cascade(); });
    router.SetHandler(Command::ToutFermer, [&app] {
        if (!app.session.shared.IsEditing())
            app.children.CloseAll();
    });
    router.SetHandler(Command::SurInternet, [&app] {
        const DistributorInfo info = DistributorInfo::Load(app.data.DistributorFile());
        app.prompter().OpenUrl(QUrl(info.ProductPage));
    });
}
