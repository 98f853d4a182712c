#include "CommandCatalogue.h"

#include "App.h"
#include "ChoixSuffixe.h"
#include "Copyrights.h"
#include "DistributorInfo.h"
#include "Etat.h"
#include "MenusMDI.h"
#include "ProjectionWindows.h"
#include "SongWindows.h"
#include "WindowHelpers.h"

#include <QMdiArea>
#include <QUrl>

namespace {

void ChooseFolder(App &app, MenusMDI &frame)
{
    Session &session = app.session;
    session.database.CloseAllDataFiles();
    if (ChoixSuffixe::Choose(app) == ChoixSuffixe::Outcome::Quit) {
        frame.QuitByProgram();
        return;
    }
    app.progress.SetBusy(true);
    session.OpenFolder();
    app.progress.SetBusy(false);
    emit app.captionChanged();
}

void ShowStatus(App &app, MenusMDI &frame)
{
    Etat status(app, &frame);
    WindowHelpers::CentreOverMainWindow(&status, &frame);
    status.exec();
}

void RegisterFrameCommands(App &app, MenusMDI &frame)
{
    CommandRouter &router = app.router;
    router.SetHandler(Command::ChoixDossier, [&app, &frame] { ChooseFolder(app, frame); });
    router.SetHandler(Command::Quitter, [&frame] { frame.QuitByProgram(); });
    router.SetHandler(Command::Cascade, [&frame] { frame.Area()->cascadeSubWindows(); });
    router.SetHandler(Command::ToutFermer, [&app] {
        if (!app.session.shared.IsEditing())
            app.children.CloseAll();
    });
    router.SetHandler(Command::EtatBase, [&app, &frame] { ShowStatus(app, frame); });
    router.SetHandler(Command::SurInternet, [&app] {
        const DistributorInfo info = DistributorInfo::Load(app.data.DistributorFile());
        app.prompter().OpenUrl(QUrl(info.ProductPage));
    });
    router.SetChildWindow(
        Command::APropos, QStringLiteral("Copyrights"), [&app] { return new Copyrights(app); },
        Qt::FramelessWindowHint);
}

} // namespace

void CommandCatalogue::Register(App &app, MenusMDI &frame)
{
    RegisterFrameCommands(app, frame);
    SongWindows::Register(app);
    ProjectionWindows::Register(app, &frame);
}
