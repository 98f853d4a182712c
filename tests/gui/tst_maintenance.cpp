// The database status window, the about box and the warning window.

#include "FixtureDrive.h"
#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/MenusMDI.h"
#include "maintenance/Avertissement.h"
#include "maintenance/Copyrights.h"
#include "maintenance/Etat.h"
#include "platform/PictureBox.h"
#include "util/TextFile.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace {

// Collects the text of each line of the box in display order, so a test can compare what the box
// shows as one plain list.
QStringList Texts(const PictureBox &box)
{
    QStringList texts;
    for (const auto &line : box.Lines())
        texts.append(line.text);
    return texts;
}

// Finds the label by object name among the window's children. The label must exist, since its text
// is read straight from what findChild returns.
QString LabelOf(const QWidget &window, const QString &name)
{
    return window.findChild<QLabel *>(name)->text();
}

// Reads a progress bar's current value by object name. As with the label, the named bar must be a
// child of the window.
int GaugeOf(const QWidget &window, const QString &name)
{
    return window.findChild<QProgressBar *>(name)->value();
}

} // namespace

class TestMaintenance : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the songs from the publisher, the user's own songs, the number of text
    // sections written to the store, and the expected labels and gauges. Worked numbers: 150 of
    // 200 songs from the publisher gives a song gauge of 75, and 60 texts over 200 songs gives 30.
    // With 3 of 4 songs, the 6 texts would make 150 per cent, yet the text gauge is 100. The empty
    // database expects 0 on both gauges even though 2 sections exist.
    void status_data()
    {
        QTest::addColumn<int>("publisherSongs");
        QTest::addColumn<int>("userSongs");
        QTest::addColumn<int>("sections");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("songGauge");
        QTest::addColumn<int>("textGauge");
        const QString by = u"Fournisseur d'essai"_s;
        QTest::newRow("150 of 200 from the publisher")
            << 150 << 50 << 60
            << QStringList { u" 200 chants dont"_s, u" 150 ont été fournis par "_s + by + u'.',
                   u" 60 chants ont un texte saisi par "_s + by }
            << 75 << 30;
        QTest::newRow("more texts than songs")
            << 3 << 1 << 6
            << QStringList { u" 4 chants dont"_s, u" 3 ont été fournis par "_s + by + u'.',
                   u" 6 chants ont un texte saisi par "_s + by }
            << 75 << 100;
        QTest::newRow("empty database")
            << 0 << 0 << 2
            << QStringList { u" 0 chants dont"_s, u" 0 ont été fournis par "_s + by + u'.',
                   u" 2 chants ont un texte saisi par "_s + by }
            << 0 << 0;
    }

    void status()
    {
        QFETCH(int, publisherSongs);
        QFETCH(int, userSongs);
        QFETCH(int, sections);
        QFETCH(QStringList, labels);
        QFETCH(int, songGauge);
        QFETCH(int, textGauge);
        FixtureDrive drive;
        // Songs from index publisherSongs onward carry the series letter "S"; the expected labels
        // count only the others as supplied by the publisher.
        for (int i = 0; i < publisherSongs + userSongs; ++i) {
            ChantRecord song = FixtureDrive::Song(u"CHANT "_s + QString::number(i));
            if (i >= publisherSongs)
                song.SeriesLetter = u"S"_s;
            drive.AddSong(song);
        }
        // The store opens with a line outside any section, and each section adds a header starting
        // with "$$" and a body line with "$$" in the middle. The expected count equals the number
        // of headers, so neither the leading line nor a "$$" in mid-line counts as a section.
        QStringList store { u"ligne avant toute section"_s };
        for (int i = 1; i <= sections; ++i)
            store << u"$$\\Oreun\\Kvl-Txt.RVX\\PRG"_s + QString::number(i) + u".TXT"_s
                  << u"Texte $$ au milieu"_s;
        drive.WriteText(drive.DataFile(u"KVG-CPR"_s), store);
        // Five saved lists, two of them deleted.
        for (const char *name : { "CULTE", "\\\\VIEILLE", "NOEL", "\\\\AUTRE", "PAQUES" })
            drive.AppendRaw(u"KVL-LST"_s, QByteArray(name).leftJustified(40, ' '));
        // A single songbook gives the expected " 1 recueils"; no themes are written, hence " 0
        // thèmes".
        drive.AddSongbook(u"Recueil"_s, u"REC"_s);

        GuiApp run(drive.Drive());
        QVERIFY(run.Start());
        Etat status(run.app());
        // The labels and gauges are read only after Recount, which fills them from the database
        // that Start opened.
        status.Recount();
        QCOMPARE(status.windowTitle(), u"Etat de la base de données"_s);
        QCOMPARE(LabelOf(status, u"Titre"_s), u"La base de données contient"_s);
        QCOMPARE(LabelOf(status, u"NombreChants"_s), labels[0]);
        QCOMPARE(LabelOf(status, u"ChantsFournis"_s), labels[1]);
        QCOMPARE(LabelOf(status, u"TextesFournis"_s), labels[2]);
        QCOMPARE(GaugeOf(status, u"JaugeChants"_s), songGauge);
        QCOMPARE(GaugeOf(status, u"JaugeTextes"_s), textGauge);
        // Five saved lists less the two whose names begin with backslashes leave 3.
        QCOMPARE(LabelOf(status, u"AutresNombres"_s),
            u" 3 listes personnalisées\n 1 recueils\n 0 thèmes"_s);
    }

    void aboutBox()
    {
        FixtureDrive drive;
        GuiApp run(drive.Drive());
        QVERIFY(run.Start());
        App &app = run.app();
        // A distributor's own file; the keys it lacks keep the project's defaults.
        QTemporaryDir data;
        TextFile::WriteLines(data.path() + u"/distributor.ini"_s,
            { u"; distributeur d'essai"_s, u"Copyright=© Éditions d'essai"_s,
                u"Adresse1=1 rue du Chant"_s, u"Courriel=chants@essai.example"_s });
        // The folder is set before the about command, so the box reads this file when it is built.
        app.data.SetFolder(data.path());
        // The frame is built before the command runs, so the about box opens as one of its child
        // windows.
        MenusMDI &frame = run.Frame();
        app.router.Run(Command::APropos);
        auto *about = qobject_cast<Copyrights *>(app.children.Find(u"Copyrights"_s));
        QVERIFY(about);
        const QStringList lines = Texts(about->Box());
        QCOMPARE(lines.value(0), u"C A N T R E L O   2 0 0 7"_s);
        QCOMPARE(lines.value(1), u"Version 2007.1.0"_s);
        QCOMPARE(lines.value(3), u"© Éditions d'essai"_s);
        QCOMPARE(lines.value(4), u"1 rue du Chant"_s);
        QCOMPARE(lines.value(5), u"Logiciel de chants pour les églises"_s);
        QCOMPARE(lines.value(9), u"chants@essai.example"_s);
        QVERIFY(about->Box().Lines().value(9).link);
        QCOMPARE(about->Box().Lines().value(0).colour, QColor(Qt::red));

        // A click on the e-mail line writes to the distributor and closes the box.
        QTest::mouseClick(
            &about->Box(), Qt::LeftButton, {}, about->Box().Lines().value(9).rect.center());
        // The prompter keeps each URL it is asked to open. Exactly one must be there, a mailto to
        // the distributor's address.
        QCOMPARE(run.prompter().openedUrls.size(), 1);
        const QUrl mail = run.prompter().openedUrls[0];
        QCOMPARE(mail.scheme(), u"mailto"_s);
        QCOMPARE(mail.path(), u"chants@essai.example"_s);
        // The subject, fully decoded, joins the program's name and the version shown on the box's
        // second line.
        QCOMPARE(QUrlQuery(mail).queryItemValue(u"subject"_s, QUrl::FullyDecoded),
            u"Cantrelo 2007 - Version 2007.1.0"_s);
        QVERIFY(!app.children.Find(u"Copyrights"_s));
        Q_UNUSED(frame);
    }

    // The child window for Voir is replaced by a plain widget. Opening it takes the activation
    // from the about box, which must then close. QTRY allows the close to arrive later through the
    // event loop.
    void aboutBoxClosesWhenLeft()
    {
        FixtureDrive drive;
        GuiApp run(drive.Drive());
        QVERIFY(run.Start());
        App &app = run.app();
        run.Frame();
        app.router.Run(Command::APropos);
        QVERIFY(app.children.Find(u"Copyrights"_s));
        app.router.SetChildWindow(Command::Voir, u"VoirChant"_s, [] { return new QWidget; });
        app.router.Run(Command::Voir);
        QTRY_VERIFY(!app.children.Find(u"Copyrights"_s));
    }

    // Activation is lost in two ways: no child window stays active, or a separate top-level window
    // comes forward.
    void aboutBoxClosesOnAnyLossOfActivation_data()
    {
        QTest::addColumn<bool>("otherProgramWindow");
        QTest::newRow("no child window active") << false;
        QTest::newRow("another window comes forward") << true;
    }

    void aboutBoxClosesOnAnyLossOfActivation()
    {
        QFETCH(bool, otherProgramWindow);
        FixtureDrive drive;
        GuiApp run(drive.Drive());
        QVERIFY(run.Start());
        App &app = run.app();
        MenusMDI &frame = run.Frame();
        // The frame must be active first; otherwise the about box's sub-window would not become
        // the active one checked just below.
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        app.router.Run(Command::APropos);
        QWidget *about = app.children.Find(u"Copyrights"_s);
        QVERIFY(about);
        QCOMPARE(frame.Area()->activeSubWindow(), ChildWindows::SubWindowOf(about));
        QWidget other;
        if (otherProgramWindow) {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else {
            // Clearing the active sub-window leaves no child active, without any other window
            // showing.
            frame.Area()->setActiveSubWindow(nullptr);
        }
        QTRY_VERIFY(!app.children.Find(u"Copyrights"_s));
    }

    void warningNoticeThenPicture_data()
    {
        QTest::addColumn<bool>("withPicture");
        QTest::newRow("picture") << true;
        QTest::newRow("missing picture") << false;
    }

    // The warning window first shows the notice lines, then switches to the product picture after
    // WarningDelayMs. When the data folder is empty and no picture is found, the window keeps the
    // notice's size.
    void warningNoticeThenPicture()
    {
        QFETCH(bool, withPicture);
        FixtureDrive drive;
        GuiApp run(drive.Drive());
        QVERIFY(run.Start());
        App &app = run.app();
        QTemporaryDir empty;
        if (!withPicture)
            app.data.SetFolder(empty.path());
        // The delay is set before Frame(), which creates the warning window. At 300 ms it fits
        // well within QTRY's wait.
        app.WarningDelayMs = 300;
        MenusMDI &frame = run.Frame();
        auto *warning = qobject_cast<Avertissement *>(app.children.Find(u"Avertissement"_s));
        QVERIFY(warning);
        QCOMPARE(Texts(warning->Message()),
            (QStringList { u"A V E R T I S S E M E N T"_s, {},
                u"Les copyrights fournis ne sont valables"_s,
                u"que pour la reproduction des chants sur transparents."_s, {},
                u"Pour tout autre mode de reproduction des chants,"_s, u"contactez RVX"_s }));
        QVERIFY(!warning->ShowsPicture());
        const QSize noticeSize = warning->size();
        QTRY_VERIFY(warning->ShowsPicture());
        QVERIFY(warning->Message().isHidden());
        // The expected size is the picture's own size, or the notice's size when no picture is
        // found. Both the widget and its sub-window must take it.
        const QSize expected = withPicture ? QPixmap(app.data.ProductPicture()).size() : noticeSize;
        QCOMPARE(warning->size(), expected);
        QMdiSubWindow *sub = ChildWindows::SubWindowOf(warning);
        QCOMPARE(sub->size(), expected);
        const QPoint middle = frame.Area()->viewport()->rect().center();
        // A one-pixel tolerance covers rounding when the sub-window is centred in the viewport.
        QVERIFY(qAbs(sub->geometry().center().x() - middle.x()) <= 1);
    }
};

QTEST_MAIN(TestMaintenance)
#include "tst_maintenance.moc"
