// The two configuration dialogs of the projection: a song's own look, saved in its settings
// file, and the global print and projection configuration, held in memory.

#include "FixtureDrive.h"
#include "GuiApp.h"
#include "ScriptedPrompter.h"
#include "app/App.h"
#include "platform/ColourButton.h"
#include "print/Config_Impression_Cht.h"
#include "projection/ConfigurationChant.h"
#include "projection/SongCfgFile.h"
#include "util/TextFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Drives the song look dialog and the print configuration dialog through their named child
// controls. It checks what each dialog shows on opening and what OK, Annuler or the defaults
// button leave on disk or in the session. Each test gets a fresh fixture drive holding one song,
// number 1, and an application started on it; cleanup drops both. Song looks are checked through
// the four-line file at CfgPath, and global options through the session's settings and list
// settings. Colour, file and font prompts come from the scripted prompter, whose answers must be
// queued before the click that asks.
class TestProjectionConfig : public QObject
{
    Q_OBJECT

    std::unique_ptr<FixtureDrive> m_drive;
    // Started in init on the drive's folder, and every helper below goes through it, so it is
    // usable only between init and cleanup.
    std::unique_ptr<GuiApp> m_run;

    Session &session() { return m_run->app().session; }
    ScriptedPrompter &prompter() { return m_run->prompter(); }
    // Settings file of song 1, the only song init adds; the tests write it, read it and expect its
    // removal here.
    QString CfgPath() { return SongCfgFile::PathOf(session().folders, 1); }

    // Looks a child up by object name and type; on a miss it records a failure naming the control,
    // at this file and line, and returns null.
    template <typename T> static T *Control(QWidget &dialog, const QString &name)
    {
        T *control = dialog.findChild<T *>(name);
        if (!control)
            QTest::qFail(qPrintable(u"no control "_s + name), __FILE__, __LINE__);
        return control;
    }

    static void Click(QWidget &dialog, const QString &name)
    {
        Control<QPushButton>(dialog, name)->click();
    }

    // Reads the whole file as Latin-1; an absent or unreadable file gives "(none)", so a failed
    // comparison shows that nothing was written rather than an empty text.
    static QString FileText(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : u"(none)"_s;
    }

private slots:
    void init()
    {
        // A fresh drive per test, so a settings file written by one test never reaches the next.
        m_drive = std::make_unique<FixtureDrive>();
        m_drive->AddSong(FixtureDrive::Song(u"Grand Dieu"_s, u"Moi"_s));
        m_run = std::make_unique<GuiApp>(m_drive->Drive());
        // Everything after needs a started app; a failed start stops the test here.
        QVERIFY(m_run->Start());
    }

    void cleanup()
    {
        // The app, built on the drive's folder, goes first, in reverse order of creation.
        m_run.reset();
        m_drive.reset();
    }

    void songWithoutItsOwnFile()
    {
        // With no file yet the dialog shows the default look: picture ZZZ, colour 0, Arial, size
        // 24, mosaic on, 3D off; the title joins the title and author that init gave the song.
        ConfigurationChant dialog(m_run->app(), 1);
        QCOMPARE(dialog.windowTitle(), u"Grand Dieu (Moi)"_s);
        QCOMPARE(Control<QPushButton>(dialog, u"Cmd_ImageFond"_s)->text(), u"ZZZ"_s);
        QCOMPARE(Control<QLabel>(dialog, u"ExempleEcran"_s)->text(), u"Arial"_s);
        QCOMPARE(Control<QScrollBar>(dialog, u"Taille_texte_Retro"_s)->value(), 24);
        QCOMPARE(Control<QLabel>(dialog, u"Valeur_Taille_Retro"_s)->text(), u"24"_s);
        QVERIFY(Control<QCheckBox>(dialog, u"CheckMosaique"_s)->isChecked());
        QVERIFY(!Control<QCheckBox>(dialog, u"CheckFont3D"_s)->isChecked());
        QCOMPARE(Control<ColourButton>(dialog, u"ChoixCouleur"_s)->Colour(), 0);
        // "&OK" without any change still creates the song's file.
        Click(dialog, u"cmdOK"_s);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Four CRLF lines in the order picture, colour, flags, font, matching the controls checked
        // above.
        QCOMPARE(FileText(CfgPath()), u"ZZZ\r\n0\r\nO24N\r\nArial\r\n"_s);
    }

    // Each row writes a settings file, then checks the controls and the flags line that OK writes
    // back. As the rows read, the third line's first letter sets the mosaic box, the next two
    // digits set the size and the last letter sets the 3D box, with O checking a box. A size
    // outside the bar's range, as 99, falls back to 24, and a file of only two lines gives the
    // same controls as the default look.
    void songFile_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("mosaic");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("threeD");
        QTest::addColumn<QString>("saved"); // the flags line "&OK" writes
        QTest::newRow("O alone") << QStringList { u"p.jpg"_s, u"255"_s, u"O"_s, u"Serif"_s } << true
                                 << 24 << false << u"O24N"_s;
        QTest::newRow("size 7") << QStringList { u"p.jpg"_s, u"255"_s, u"N07O"_s, u"Serif"_s }
                                << false << 7 << true << u"N07O"_s;
        QTest::newRow("size out of range")
            << QStringList { u"p.jpg"_s, u"255"_s, u"O99O"_s, u"Serif"_s } << true << 24 << true
            << u"O24O"_s;
        QTest::newRow("two lines")
            << QStringList { u"p.jpg"_s, u"255"_s } << true << 24 << false << u"O24N"_s;
    }

    void songFile()
    {
        QFETCH(QStringList, lines);
        // The file is read while the dialog is built: the controls are checked with no exec.
        QVERIFY(TextFile::WriteLines(CfgPath(), lines));
        ConfigurationChant dialog(m_run->app(), 1);
        QTEST(Control<QCheckBox>(dialog, u"CheckMosaique"_s)->isChecked(), "mosaic");
        QTEST(Control<QScrollBar>(dialog, u"Taille_texte_Retro"_s)->value(), "size");
        QTEST(Control<QCheckBox>(dialog, u"CheckFont3D"_s)->isChecked(), "threeD");
        QCOMPARE(Control<QPushButton>(dialog, u"Cmd_ImageFond"_s)->text(), u"p.jpg"_s);
        QCOMPARE(Control<ColourButton>(dialog, u"ChoixCouleur"_s)->Colour(), 255);
        QFETCH(QString, saved);
        Click(dialog, u"cmdOK"_s);
        // Only the flags line is compared; value(2) is the third line, and picture and colour were
        // checked above.
        QCOMPARE(TextFile::ReadLines(CfgPath())->value(2), saved);
    }

    void restoreDefaultsAndCancel()
    {
        {
            ConfigurationChant dialog(m_run->app(), 1); // no file: closes silently
            Click(dialog, u"Cmd_ParDefaut"_s);
            // Without a file, the defaults button still accepts the dialog.
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QVERIFY(TextFile::WriteLines(CfgPath(), { u"p"_s, u"0"_s, u"N30N"_s, u"Arial"_s }));
        {
            ConfigurationChant dialog(m_run->app(), 1);
            Control<QCheckBox>(dialog, u"CheckFont3D"_s)->setChecked(true);
            Click(dialog, u"Annuler"_s); // nothing written
        }
        // Cancel left the flags line N30N written above unchanged.
        QCOMPARE(TextFile::ReadLines(CfgPath())->value(2), u"N30N"_s);
        ConfigurationChant dialog(m_run->app(), 1);
        // With a file present, the defaults button removes it instead of writing default values.
        Click(dialog, u"Cmd_ParDefaut"_s);
        QVERIFY(!QFile::exists(CfgPath()));

        ConfigurationChant none(m_run->app(), 0); // song 0: closes at once
        // On song 0, exec returns Rejected at once and no prompt is shown.
        QCOMPARE(none.exec(), int(QDialog::Rejected));
        QVERIFY(prompter().shown.isEmpty());
    }

    void colourPictureAndFont()
    {
        ConfigurationChant dialog(m_run->app(), 1);
        // Answers are used in queue order: the first click gets 65280, the second a cancel.
        prompter().AnswerColour(65280);
        prompter().AnswerColour(std::nullopt); // cancelled: the colour stays
        Click(dialog, u"ChoixCouleur"_s);
        Click(dialog, u"ChoixCouleur"_s);
        // Last() holds the second prompt, which starts on the colour set by the first; the saved
        // file below still holds 65280, so the cancel kept it.
        QCOMPARE(prompter().Last().text, u"65280"_s); // the dialog opens on the button's colour

        const QString elsewhere = m_drive->Drive() + u"/images"_s;
        QDir().mkpath(elsewhere);
        QDir::setCurrent(elsewhere); // as a file dialog may leave it
        prompter().AnswerFile(elsewhere + u"/fond.jpg"_s);
        Click(dialog, u"Cmd_ImageFond"_s);
        const FileRequest &asked = prompter().Last().file;
        QCOMPARE(asked.caption, u"Fichier image"_s);
        QCOMPARE(asked.filter, u"*.jpg"_s);
        QCOMPARE(asked.defaultSuffix, u"jpg"_s);
        QCOMPARE(asked.suggestedName, u"ZZZ"_s);
        // Whatever directory was current before, picking a picture leaves the root folder current.
        QCOMPARE(
            QDir::current().canonicalPath(), QDir(session().folders.RootFolder()).canonicalPath());

        prompter().SetFonts({ u"Times New Roman"_s, u"Arial"_s, u"DejaVu Sans"_s });
        Click(dialog, u"ListePolicesEcran"_s);
        QListWidget *fonts = Control<QListWidget>(dialog, u"PolicesEcran"_s);
        QCOMPARE(fonts->count(), 3);
        // The three names come back sorted: Arial, DejaVu Sans, Times New Roman.
        QCOMPARE(fonts->item(0)->text(), u"Arial"_s); // sorted
        QCOMPARE(fonts->currentItem()->text(), u"Arial"_s); // the font read at opening
        // Row 2 of the sorted list is Times New Roman, which the sample label then shows.
        fonts->setCurrentRow(2);
        QCOMPARE(Control<QLabel>(dialog, u"ExempleEcran"_s)->text(), u"Times New Roman"_s);
        // Size 6 is saved with two digits, 06, giving the flags line O06N.
        Control<QScrollBar>(dialog, u"Taille_texte_Retro"_s)->setValue(6);
        Click(dialog, u"cmdOK"_s);
        // The picture is saved by its full path.
        QCOMPARE(FileText(CfgPath()),
            u"%1/fond.jpg\r\n65280\r\nO06N\r\nTimes New Roman\r\n"_s.arg(elsewhere));
    }

    void globalConfigurationLoadAndStore()
    {
        // The options string is set before the dialog is built, since its controls take their
        // values from it at construction.
        Settings &settings = session().settings;
        // Text size 07 and projection size 00, both below their ranges; offsets 14, 25 and 05.
        settings.OptionString = PrintOptions(u"XOON?NOO072514250005AB0OOAO1NOz"_s);
        settings.BackgroundImage = u"ZZZ"_s;
        Config_Impression_Cht dialog(m_run->app());
        QCOMPARE(dialog.windowTitle(), u"Configuration de l'impression"_s);
        QVERIFY(Control<QCheckBox>(dialog, u"Titre_Original"_s)->isChecked());
        QVERIFY(Control<QCheckBox>(dialog, u"Tempo"_s)->isChecked());
        QVERIFY(Control<QCheckBox>(dialog, u"TexteEnGras"_s)->isChecked());
        QVERIFY(Control<QCheckBox>(dialog, u"VosCoordonnees"_s)->isChecked());
        QVERIFY(!Control<QCheckBox>(dialog, u"CheckMosaique"_s)->isChecked());
        QVERIFY(Control<QCheckBox>(dialog, u"CheckFont3D"_s)->isChecked());
        QCOMPARE(Control<QScrollBar>(dialog, u"Taille_Texte_Imp"_s)->value(), 14);
        QCOMPARE(Control<QScrollBar>(dialog, u"TailleTitre"_s)->value(), 25);
        QCOMPARE(Control<QScrollBar>(dialog, u"PositionHautFeuille"_s)->value(), 14);
        // The position labels fit mm = 10 + value / 2: 14 gives 17.0, 25 gives 22.5 and 50 gives
        // 35.0; the offset label's 12.5 mm fits the same rule for 05.
        QCOMPARE(Control<QLabel>(dialog, u"ValeurPositionHautFeuille"_s)->text(), u"17.0 mm"_s);
        // The projection size 00 from the string comes up as 10.
        QCOMPARE(Control<QScrollBar>(dialog, u"Taille_texte_Retro"_s)->value(), 10);
        QCOMPARE(Control<QLabel>(dialog, u"ValeurDecalage"_s)->text(), u"12.5 mm"_s);
        QCOMPARE(Control<QPushButton>(dialog, u"Cmd_ImageFond"_s)->text(), u"ZZZ"_s);

        Control<QScrollBar>(dialog, u"PositionBasFeuille"_s)->setValue(25);
        QCOMPARE(Control<QLabel>(dialog, u"ValeurPositionBasFeuille"_s)->text(), u"22.5 mm"_s);
        Control<QScrollBar>(dialog, u"PositionBasFeuille"_s)->setValue(50);
        QCOMPARE(Control<QLabel>(dialog, u"ValeurPositionBasFeuille"_s)->text(), u"35.0 mm"_s);
        Control<QCheckBox>(dialog, u"Tempo"_s)->setChecked(false);
        Control<QLineEdit>(dialog, u"LesCoordonnees"_s)->setText(u"Église de X"_s);
        // OK writes the controls back into the session: the options string, the coordinates, the
        // projection colour and the print font.
        Click(dialog, u"cmdOK"_s);
        // Untouched positions (1, 4-6, 21-25, 28 and beyond) travel as they were.
        QCOMPARE(settings.OptionString.Text(), u"XONN?NOO142514501005AB0OONO1NOz"_s);
        QCOMPARE(settings.Coordinates, u"Église de X"_s);
        QCOMPARE(settings.ProjectionTextColour, u"0"_s);
        QCOMPARE(settings.PrintFontName, u"Arial"_s);
    }

    void abandonKeepsOnlyTheContract()
    {
        Settings &settings = session().settings;
        // A copy taken before the dialog opens, to compare with after Annuler.
        const Settings before = settings;
        Config_Impression_Cht dialog(m_run->app());
        QLineEdit *contract = Control<QLineEdit>(dialog, u"Contrat"_s);
        QCOMPARE(contract->maxLength(), 15);
        contract->clear();
        contract->setFocus();
        QTest::keyClicks(contract, u"ab-12"_s);
        // The box turns typed letters into capitals.
        QCOMPARE(contract->text(), u"AB-12"_s);
        Control<QLineEdit>(dialog, u"LesCoordonnees"_s)->setText(u"Ailleurs"_s);
        Control<QScrollBar>(dialog, u"Taille_Texte_Imp"_s)->setValue(30);
        prompter().AnswerColour(255);
        // A colour is picked and then abandoned with the rest, so the projection colour stays 0.
        Click(dialog, u"ChoixCouleur"_s);
        Click(dialog, u"Annuler"_s);
        // Annuler still keeps the typed contract number; only the other fields revert.
        QCOMPARE(session().listSettings.ContractNumber, u"AB-12"_s);
        QCOMPARE(settings.OptionString.Text(), before.OptionString.Text());
        QCOMPARE(settings.Coordinates, before.Coordinates);
        QCOMPARE(settings.ProjectionTextColour, u"0"_s);
    }

    // The boxes' length limits hold for typing only: longer stored values travel whole.
    void storedValuesLongerThanTheBoxes_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("abandoned") << u"Annuler"_s;
        QTest::newRow("OK without touching them") << u"cmdOK"_s;
    }

    void storedValuesLongerThanTheBoxes()
    {
        QFETCH(QString, button);
        // Five more than the box's 15-character limit.
        const QString contract = u"RVX-2007-0042-ABCDEF"_s; // 20 characters
        // Padded with dots to 80 characters, then ten digits: 90 in all.
        const QString coordinates
            = u"Église évangélique, 12 rue des Lilas, 75000 Paris"_s.leftJustified(80, u'.')
            + u"0123456789"_s;
        session().listSettings.ContractNumber = contract;
        session().settings.Coordinates = coordinates;
        Config_Impression_Cht dialog(m_run->app());
        // The box is expected to hold all 20 characters.
        QCOMPARE(Control<QLineEdit>(dialog, u"Contrat"_s)->text(), contract);
        // Either button must leave both stored values whole.
        Click(dialog, button);
        QCOMPARE(session().listSettings.ContractNumber, contract);
        QCOMPARE(session().settings.Coordinates, coordinates);
    }

    void fontListWithoutTheCurrentFont()
    {
        // A name absent from the font list the prompter will give.
        session().settings.PrintFontName = u"Police Inexistante"_s;
        prompter().SetFonts({ u"Zeta Sans"_s, u"Beta Serif"_s });
        Config_Impression_Cht dialog(m_run->app());
        QLabel *sample = Control<QLabel>(dialog, u"Exemple"_s);
        // Before the list is opened, the sample shows the stored name as it is.
        QCOMPARE(sample->text(), u"Police Inexistante"_s);
        Click(dialog, u"ListePolices"_s);
        // With the stored name absent, the first name of the sorted list, Beta Serif, becomes
        // current.
        QCOMPARE(
            Control<QListWidget>(dialog, u"Polices"_s)->currentItem()->text(), u"Beta Serif"_s);
        QCOMPARE(sample->text(), u"Beta Serif"_s); // the first font of the list is now the choice
        Click(dialog, u"cmdOK"_s);
        QCOMPARE(session().settings.PrintFontName, u"Beta Serif"_s);
    }
};

QTEST_MAIN(TestProjectionConfig)
#include "tst_projection_config.moc"
