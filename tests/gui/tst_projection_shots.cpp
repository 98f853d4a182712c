// Pictures of the projection for a look by eye, as the audience and the operator see it:
//   cantrelo-cli --drive DRIVE make-demo
//   export CANTRELO_SHOTS=DIR CANTRELO_SHOTS_DRIVE=DRIVE
//   xvfb-run -s "-screen 0 1920x1080x24" tests/gui_tst_projection_shots
// Skipped in the normal test run.

#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "lyrics/LyricsFiles.h"
#include "print/Config_Impression_Cht.h"
#include "projection/ConfigurationChant.h"
#include "projection/ControlColumn.h"
#include "projection/Diapo.h"
#include "projection/RETROPROJECTION.h"
#include "projection/SongCfgFile.h"
#include "util/TextFile.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QRadialGradient>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Grabs PNG pictures of the projection window and of the two configuration dialogs into the folder
// named by CANTRELO_SHOTS, one file per shot, from the drive named by CANTRELO_SHOTS_DRIVE.
// Without CANTRELO_SHOTS, initTestCase skips the whole class. Each slot sets up a look in the
// session or in a song's settings file, projects a song through Project and then undoes its
// change. This keeps each shot's change out of the shots that follow in declaration order.
class TestProjectionShots : public QObject
{
    Q_OBJECT

    QString m_shots;
    // One app for all the shots, started once in initTestCase.
    std::unique_ptr<GuiApp> m_run;

    Session &session() { return m_run->app().session; }

    void Save(QWidget *widget, const QString &name)
    {
        // Pending events are handled first, so the latest paint reaches the grab.
        QCoreApplication::processEvents();
        QVERIFY(widget->grab().save(m_shots + u'/' + name + u".png"_s));
    }

    // Opens a fresh projection window, types the song number and confirms it. Entry mode gives one
    // shot with 12 typed in. Otherwise a second shot, suffixed -stanza2, follows after moving to
    // the next stanza.
    void Project(const QString &name, const QString &song, bool entryMode = false)
    {
        RETROPROJECTION window(m_run->app());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.column()->numero()->setText(song);
        window.OkStep();
        if (entryMode) {
            window.EnterEntryMode();
            window.column()->numero()->setText(u"12"_s);
        }
        Save(&window, name);
        if (!entryMode) {
            window.diapo()->NextStanza();
            Save(&window, name + u"-stanza2"_s);
        }
    }

    QString Picture()
    {
        // A warm stage light over a dark blue wall, a stand-in for a photograph.
        const QString path = session().folders.RootFile(u"fond-essai.jpg"_s);
        // A 1600 by 900 radial gradient, saved as JPG at quality 92 in the root folder; its path
        // goes into a song's settings file.
        QImage image(1600, 900, QImage::Format_RGB32);
        QPainter painter(&image);
        QRadialGradient light(QPointF(500, 250), 1100);
        light.setColorAt(0, QColor(70, 90, 150));
        light.setColorAt(1, QColor(10, 15, 45));
        painter.fillRect(image.rect(), light);
        painter.end();
        image.save(path, "JPG", 92);
        return path;
    }

private slots:
    void initTestCase()
    {
        m_shots = qEnvironmentVariable("CANTRELO_SHOTS");
        if (m_shots.isEmpty())
            QSKIP("CANTRELO_SHOTS not set: no pictures wanted");
        QDir().mkpath(m_shots);
        m_run = std::make_unique<GuiApp>(qEnvironmentVariable("CANTRELO_SHOTS_DRIVE"));
        QVERIFY(m_run->Start());
        session().listSettings.ContractNumber = u"12-345"_s;
    }

    void defaultLook() { Project(u"1-default"_s, u"1"_s); }

    void text3D()
    {
        session().settings.OptionString.SetText3D(true);
        Project(u"2-3d"_s, u"2"_s);
        // Reset so that later shots start without 3D text.
        session().settings.OptionString.SetText3D(false);
    }

    void perSongLook()
    {
        const QString cfg = SongCfgFile::PathOf(session().folders, 3);
        SongCfgFile::Write(cfg, { Picture(), u"16777215"_s, u"N30O"_s, u"Liberation Serif"_s });
        Project(u"3-per-song"_s, u"3"_s);
        // Removed so that later shots, dialogs on song 3 among them, find no per-song file.
        SongCfgFile::Remove(cfg);
    }

    void entryMode() { Project(u"4-entry-mode"_s, u"4"_s, true); }

    void enlarged()
    {
        RETROPROJECTION window(m_run->app());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.column()->numero()->setText(u"5"_s);
        window.OkStep();
        for (int i = 0; i < 20; ++i)
            window.diapo()->Enlarge();
        Save(&window, u"5-enlarged"_s);
    }

    void longLinesWrapped()
    {
        const ChantRecord song = *session().database.ReadSong(6);
        const QString path = LyricsFiles::LocalFile(
            session().folders, LyricsFiles::LyricsFilePath(session().folders, song));
        // Song 6's lyrics are overwritten with one line too wide for the screen, a short line, an
        // empty line and one more line, then given their own settings file.
        TextFile::WriteLines(path,
            { u"Une ligne très longue, bien plus large que l'écran, qui doit passer "
              "à la ligne à l'intérieur de sa rangée au lieu d'être coupée au bord"_s,
                u"Courte"_s, {}, u"Deuxième strophe"_s });
        const QString cfg = SongCfgFile::PathOf(session().folders, 6);
        SongCfgFile::Write(cfg, { u"ZZZ"_s, u"8388608"_s, u"O44O"_s, u"Arial"_s });
        Project(u"6-long-lines"_s, u"6"_s);
        SongCfgFile::Remove(cfg);
        // Both files are removed after the shot.
        QFile::remove(path);
    }

    void dialogs()
    {
        // By now perSongLook has removed song 3's file, so this dialog opens without one.
        ConfigurationChant song(m_run->app(), 3);
        song.show();
        Save(&song, u"8-configuration-chant"_s);
        Config_Impression_Cht global(m_run->app());
        global.show();
        Save(&global, u"9-config-impression"_s);
    }
};

QTEST_MAIN(TestProjectionShots)
#include "tst_projection_shots.moc"
