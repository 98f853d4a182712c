// cantrelo-screens DIR: renders the main window with the warning notice and with the product
// picture, the status window, the about box, the folder-code dialog and a striped grid over the
// demo database, at 1280 x 800, into PNG files of DIR, for a look by eye.

#include "DemoDatabase.h"
#include "GuiApp.h"
#include "app/App.h"
#include "app/ChoixSuffixe.h"
#include "app/Feuille_PopUpMenus.h"
#include "app/MenusMDI.h"
#include "app/WindowHelpers.h"
#include "maintenance/Avertissement.h"
#include "maintenance/Etat.h"
#include "platform/Grid.h"
#include "session/Session.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Opens a session on the temporary drive with the documents folder on the same drive, then writes
// the demo database into its folders; false when the session does not open or the write fails.
bool MakeDemo(const QString &drive)
{
    Session session(drive);
    Session::StartOptions options;
    options.documentsFolder = drive;
    if (!session.Start(options).Opened())
        return false;
    session.LeaveFolder();
    QString error;
    return DemoDatabase::WriteFromSource(
        session.folders, 0, DemoDatabase::Existing::Refuse, &error);
}

void Save(QWidget &widget, const QString &folder, const QString &name)
{
    // Handles pending layout and paint events first, so the grab shows the finished widget.
    QCoreApplication::processEvents();
    const QString path = folder + u'/' + name;
    widget.grab().save(path);
    // Each written path goes to standard output, so the caller sees which files were made.
    std::printf("%s\n", qPrintable(path));
}

void GridShot(App &app, const QString &folder)
{
    // A grid with columns but no rows, showing the picture as a hint over the empty area.
    Grid empty;
    empty.resize(640, 300);
    empty.SetColumns({ QStringLiteral("Titre (Auteur)"), QStringLiteral("N° BDD") });
    empty.SetHeaderColour(0xC8D0D4);
    empty.SetColumnWidthTwips(0, 8000);
    empty.SetPicture(
        app.Popups().Picture(QStringLiteral("Picture_CtrlK")), Grid::PicturePlacement::Hint);
    empty.show();
    Save(empty, folder, QStringLiteral("grid-hint.png"));

    Grid grid;
    grid.resize(640, 300);
    grid.SetColumns({ QStringLiteral("Titre (Auteur)"), QStringLiteral("N° BDD") });
    grid.SetColumnKey(0, QStringLiteral("Titre"));
    grid.SetSortKey(QStringLiteral("Titre"));
    grid.SetHeaderColour(0xC8D0D4);
    grid.SetColumnWidthTwips(0, 8000);
    Session &s = app.session;
    // At most 14 rows, fewer when the database holds fewer songs; each row is the title and the
    // song number, separated by a tab.
    for (int n = 1; n <= s.database.Counts().SongCount && n <= 14; ++n)
        grid.AddRow(s.database.ReadTitleLine(n).trimmed() + u'\t' + QString::number(n));
    grid.SetSorting(true);
    WindowHelpers::StripeRows(grid);
    grid.SetSelectedRow(2);
    grid.show();
    Save(grid, folder, QStringLiteral("grid-striped.png"));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fputs("usage: cantrelo-screens DIR\n", stderr);
        // 64 is the usual exit status for wrong command-line use.
        return 64;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    QTemporaryDir drive;
    if (!MakeDemo(drive.path()))
        return 1;
    GuiApp run(drive.path());
    App &app = run.app();
    // A short warning delay, so the picture can appear well within the 3000 ms wait below.
    app.WarningDelayMs = 400;
    if (!run.Start())
        return 1;
    MenusMDI &frame = run.Frame();
    Save(frame, folder, QStringLiteral("main-warning.png"));
    auto *warning
        = qobject_cast<Avertissement *>(app.children.Find(QStringLiteral("Avertissement")));
    (void)QTest::qWaitFor([warning] { return warning->ShowsPicture(); }, 3000);
    Save(frame, folder, QStringLiteral("main-picture.png"));

    Etat status(app, &frame);
    status.show();
    status.Recount();
    Save(status, folder, QStringLiteral("etat.png"));
    status.hide();

    // The about box comes through the command router and is captured as part of the main window.
    app.router.Run(Command::APropos);
    Save(frame, folder, QStringLiteral("main-about.png"));

    ChoixSuffixe choix(app);
    choix.show();
    Save(choix, folder, QStringLiteral("choix-suffixe.png"));
    choix.hide();

    GridShot(app, folder);
    return 0;
}
