// Start-up: the folders of a first start, the folder code asked for until a data folder can be
// entered, the drive chosen on the command line or in the environment, and the update command
// offered once when the database is empty.

#include "FixtureDrive.h"
#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/LaunchOptions.h"
#include "app/MenusMDI.h"
#include "util/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Activates the frame as the window system would, and lets the queued command run.
void Activate(MenusMDI &frame)
{
    // sendEvent delivers the activation at once. The command it queues runs only in processEvents,
    // so checks made after Activate already see its effect.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&frame, &activate);
    QCoreApplication::processEvents();
}

} // namespace

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    // A first start on an empty temporary drive creates Oreun with two subfolders, Mes chants
    // beside it, and an empty CntrlRvx.99. It also makes Oreun the current directory, with the
    // folder code RVX and no songs.
    void firstStartOnAnEmptyDrive()
    {
        QTemporaryDir drive;
        GuiApp run(drive.path());
        QVERIFY(run.Start());
        const QString root = drive.path() + u"/Oreun"_s;
        for (const QString &folder : { root, root + u"/KORVELIN.RVX"_s, root + u"/KVL-TXT.RVX"_s,
                 drive.path() + u"/Mes chants"_s })
            QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
        // The settings file exists but holds zero bytes, so a first start only creates it.
        QCOMPARE(QFileInfo(root + u"/CntrlRvx.99"_s).size(), 0);
        QCOMPARE(QDir::current().canonicalPath(), QDir(root).canonicalPath());
        Session &session = run.app().session;
        QCOMPARE(session.folders.FolderCode(), u"RVX"_s);
        QCOMPARE(session.database.Counts().SongCount, qint16(0));

        // The empty database leads to the update command, once in the run, however often the
        // frame is activated again.
        int updates = 0;
        MenusMDI &frame = run.Frame();
        run.app().router.SetHandler(Command::MiseAJour, [&updates] { ++updates; });
        // The spy counts every command requested through the router; two activations must still
        // give a single request, and that request must be MiseAJour.
        QSignalSpy asked(&run.app().router, &CommandRouter::requested);
        Activate(frame);
        Activate(frame);
        QCOMPARE(updates, 1);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked[0][0].value<Command>(), Command::MiseAJour);
        // The brackets of the frame title are empty here; for the drive with a fixture song below,
        // they hold Fournisseur d'essai.
        QCOMPARE(frame.windowTitle(), u"Cantrelo 2007 []"_s);
    }

    // One song in the database is enough for activation to request no command at all.
    void noUpdateOfferedForADatabaseWithSongs()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"AMAZING GRACE"_s));
        GuiApp run(drive.Drive());
        QVERIFY(run.Start());
        QSignalSpy asked(&run.app().router, &CommandRouter::requested);
        Activate(run.Frame());
        QCOMPARE(asked.count(), 0);
        QCOMPARE(run.Frame().windowTitle(), u"Cantrelo 2007 [Fournisseur d'essai]"_s);
    }

    void folderCodeAskedUntilADataFolderCanBeEntered_data()
    {
        QTest::addColumn<QList<int>>("answers"); // what the dialog gives, in turn
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("dialogs");

        // The outcomes are stored as ints so that a plain QList<int> can serve as the data column.
        const int cancelled = int(ChoixSuffixe::Outcome::Cancelled);
        const int accepted = int(ChoixSuffixe::Outcome::Accepted);
        const int quit = int(ChoixSuffixe::Outcome::Quit);
        // Cancelled brings the dialog back, and Accepted then ends it after two showings; Quit
        // ends start-up after one, and Start fails.
        QTest::newRow("cancelled, asked again, then RVX")
            << QList { cancelled, accepted } << true << 2;
        QTest::newRow("quit") << QList { quit } << false << 1;
    }

    void folderCodeAskedUntilADataFolderCanBeEntered()
    {
        QFETCH(QList<int>, answers);
        QFETCH(bool, started);
        QFETCH(int, dialogs);
        QTemporaryDir drive;
        QDir().mkpath(drive.path() + u"/Oreun"_s);
        // A settings file of four lines whose code names no data folder.
        TextFile::WriteLines(drive.path() + u"/Oreun/CntrlRvx.99"_s,
            { u"ONNNNOOO202500002400OOAO1O00"_s, u"Arial"_s, {}, u"XYZ"_s });
        GuiApp run(drive.path());
        int shown = 0;
        // Start calls this callback each time it asks for the folder code. Shown counts the calls,
        // and when the answers run out, value falls back to Quit, which ends the asking.
        const bool ran = run.Start([&](App &app) {
            const auto outcome
                = ChoixSuffixe::Outcome(answers.value(shown++, int(ChoixSuffixe::Outcome::Quit)));
            // On Accepted, the code RVX is put into the session; when start-up succeeds, the last
            // check finds RVX in the settings.
            if (outcome == ChoixSuffixe::Outcome::Accepted)
                app.session.SetFolderCode(u"RVX"_s);
            return outcome;
        });
        QCOMPARE(ran, started);
        QCOMPARE(shown, dialogs);
        if (started)
            QCOMPARE(run.app().session.settings.FolderCode, u"RVX"_s);
    }

    // The command line wins over the environment, and the home folder is used when neither names a
    // drive.
    void driveFromTheCommandLineOrTheEnvironment_data()
    {
        QTest::addColumn<bool>("onCommandLine");
        QTest::addColumn<bool>("inEnvironment");
        QTest::addColumn<QString>("expected");
        QTest::newRow("command line wins") << true << true << u"cmd"_s;
        QTest::newRow("environment") << false << true << u"env"_s;
        QTest::newRow("home") << false << false << QDir::homePath();
    }

    void driveFromTheCommandLineOrTheEnvironment()
    {
        QFETCH(bool, onCommandLine);
        QFETCH(bool, inEnvironment);
        QFETCH(QString, expected);
        QTemporaryDir base;
        QStringList arguments { u"cantrelo"_s };
        if (onCommandLine)
            arguments << u"--drive"_s << base.path() + u"/cmd"_s;
        // The variable is set or cleared before Drive reads it, and unset right after, so no later
        // row or test inherits it.
        if (inEnvironment)
            qputenv("CANTRELO_DRIVE", (base.path() + u"/env"_s).toUtf8());
        else
            qunsetenv("CANTRELO_DRIVE");
        const QString drive = LaunchOptions::Drive(arguments);
        qunsetenv("CANTRELO_DRIVE");
        // Relative expectations are joined to the temporary base; the home path is already
        // absolute, so it is used as it stands.
        const QString want = expected.startsWith(u'/') ? expected : base.path() + u'/' + expected;
        QCOMPARE(drive, want);
        // Neither cmd nor env exists beforehand, so Drive itself must leave the chosen folder in
        // place.
        QVERIFY(QFileInfo(drive).isDir());
    }
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
