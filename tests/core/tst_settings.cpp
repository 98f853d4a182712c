// The settings file and the list settings file: defaults, short, long and odd files, and the
// start-up steps that need no window.

#include "FixtureDrive.h"
#include "TestFiles.h"
#include "projection/SongCfgFile.h"
#include "session/Session.h"
#include "util/FileLimits.h"
#include "util/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <map>

using namespace Qt::Literals::StringLiterals;

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void firstStartOnACleanDrive()
    {
        QTemporaryDir drive;
        Session session(drive.path());
        // PrepareFolders runs before LoadSettings and makes the folders checked below.
        session.PrepareFolders(drive.path());
        session.LoadSettings();
        QVERIFY(QDir(drive.path() + u"/Oreun/KORVELIN.RVX"_s).exists());
        QVERIFY(QDir(drive.path() + u"/Oreun/KVL-TXT.RVX"_s).exists());
        QVERIFY(QDir(drive.path() + u"/Mes chants"_s).exists());
        // The settings file is created empty, so the options come from the defaults, padded to 40
        // characters.
        QCOMPARE(QFile(drive.path() + u"/Oreun/CntrlRvx.99"_s).size(), 0);
        QCOMPARE(session.settings.OptionString.Text(),
            u"ONNNNOOO202500002400OOAO1O00"_s.leftJustified(40));
        QVERIFY(session.CanEnterDataFolder());
        session.OpenFolder();
        // The new data folder opens with no songs, and the caption's brackets are empty.
        QCOMPARE(session.database.Counts().SongCount, qint16(0));
        QCOMPARE(session.Caption(), u"Cantrelo 2007 []"_s);
    }

    void settingsLines_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("saved");
        const QByteArray defaultsTail = "RVX\r\nArial\r\nOOOOOOO             \r\n0\r\nZZZ\r\n";
        // The 28-character option line is saved padded to 40 (12 blanks); font and third line are
        // kept and the rest come from the defaults.
        QTest::newRow("three lines keep the default code")
            << QByteArray("ONNNNOOO202500002400OOAO1O00\r\nArial\r\nAdr\r\n") << u"RVX"_s
            << QByteArray("ONNNNOOO202500002400OOAO1O00            \r\nArial\r\nAdr\r\n")
                + defaultsTail;
        // 45 characters exceed 40 and are kept, not cut; the fourth line ends with a bare LF, is
        // read as "ABC" and is saved with CRLF.
        QTest::newRow("45-character options saved whole")
            << QByteArray(45, 'N') + "\r\nTimes\r\n\r\nABC\n"
            << u"ABC"_s
            << QByteArray(45, 'N')
                + "\r\nTimes\r\n\r\nABC\r\nArial\r\nOOOOOOO             \r\n0\r\nZZZ\r\n";
        // Three bytes plus 37 blanks make 40. The lines absent from the file take default values,
        // while row 2's empty third line stays empty.
        QTest::newRow("binary junk is text like any other")
            << QByteArray("\x00\xFF\x01\r\n", 5) << u"RVX"_s
            << QByteArray("\x00\xFF\x01", 3) + QByteArray(37, ' ') + "\r\nArial\r\n"
                + "Projet Cantrelo - 1 place du Temple - 00000 Exempleville\r\n" + defaultsTail;
    }

    void settingsLines()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, code);
        QFETCH(QByteArray, saved);
        QTemporaryDir drive;
        QDir(drive.path()).mkpath(u"Oreun"_s);
        const QString path = drive.path() + u"/Oreun/CntrlRvx.99"_s;
        TestFiles::Write(path, file);
        Session session(drive.path());
        session.LoadSettings();
        QCOMPARE(session.folders.FolderCode(), code);
        // The data folder is made before saving, so SaveSettings runs with it present.
        QDir().mkpath(session.folders.DataFolder());
        QVERIFY(session.SaveSettings());
        QCOMPARE(TestFiles::Bytes(path), saved);
    }

    void hugeFilesAreReadOnlyAsFarAsNeeded_data()
    {
        QTest::addColumn<QByteArray>("head"); // then NUL bytes up to 100 MB, without a line end
        QTest::addColumn<QString>("code"); // the settings file's fourth line
        QTest::addColumn<QString>("font"); // the fourth line of a song's configuration file
        QTest::newRow("NUL bytes only") << QByteArray() << u"RVX"_s << u"Arial"_s;
        QTest::newRow("four lines, then NUL bytes")
            << QByteArray("O\r\nArial\r\n\r\nABC\r\n") << u"ABC"_s << u"ABC"_s;
        // NUL bytes inside the first lines are kept as characters, so the code read is "A\0C".
        QTest::newRow("NUL bytes inside the lines")
            << QByteArray("O\0\r\n\0\r\n\r\nA\0C\r\n", 14) << u"A\0C"_s << u"A\0C"_s;
        // What follows a line no reader of these files would write is never reached.
        QTest::newRow("a first line of a megabyte")
            << QByteArray(1 << 20, 'x') + "\r\nArial\r\n\r\nABC\r\n"
            << u"RVX"_s << u"Arial"_s;
    }

    void hugeFilesAreReadOnlyAsFarAsNeeded()
    {
        QFETCH(QByteArray, head);
        QFETCH(QString, code);
        QFETCH(QString, font);
        QTemporaryDir drive;
        QDir(drive.path()).mkpath(u"Oreun"_s);
        const QString path = drive.path() + u"/Oreun/CntrlRvx.99"_s;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(head);
        // 100 << 20 = 104857600 bytes.
        QVERIFY(file.resize(100 << 20)); // sparse: the NUL bytes take no disk space
        file.close();

        Session session(drive.path());
        session.LoadSettings();
        QCOMPARE(session.folders.FolderCode(), code);
        // However long the file's first line, no more than kMaxShortLine characters of it are
        // kept.
        QVERIFY(session.settings.OptionString.Text().size() <= FileLimits::kMaxShortLine);
        QVERIFY(session.settings.ScreenFontName.size() <= FileLimits::kMaxShortLine);

        // The same file as a song's configuration file: four lines at most, each cut short.
        SongCfg cfg = SongCfgFile::GlobalValues(session.settings);
        QVERIFY(SongCfgFile::ReadInto(path, cfg));
        // The file's fourth line is the font, so the "ABC" row gives font ABC.
        QCOMPARE(cfg.fontName, font);
        QVERIFY(cfg.picturePath.size() <= FileLimits::kMaxShortLine);
    }

    void listSettings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("savedListNumber");
        QTest::addColumn<QString>("title");
        QTest::newRow("number with letters")
            << QByteArray("123\r\nMa liste\r\n\r\n12abc\r\n") << 12 << u"Ma liste"_s;
        QTest::newRow("letters only") << QByteArray("\r\nT\r\n\r\nabc\r\n") << 0 << u"T"_s;
        // "2.5" gives 2.
        QTest::newRow("rounded") << QByteArray("\r\nT\r\n\r\n2.5\r\n") << 2 << u"T"_s;
        // An empty file gives 0 and the default title.
        QTest::newRow("empty file") << QByteArray() << 0 << u"NOUVELLE LISTE PERSONNALISEE"_s;
    }

    void listSettings()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, savedListNumber);
        QFETCH(QString, title);
        FixtureDrive drive;
        TestFiles::Write(drive.DataFile(u"KVL-PLP"_s), file);
        auto session = drive.Open();
        QCOMPARE(session->listSettings.SavedListNumber, savedListNumber);
        QCOMPARE(session->listSettings.ListTitle, title);
    }

    void unknownCodeCannotBeEntered()
    {
        FixtureDrive drive;
        Session session(drive.Drive());
        session.SetFolderCode(u"ZZZ"_s);
        QVERIFY(!session.CanEnterDataFolder());
        QVERIFY(!session.FolderCodeExists(u"ZZZ"_s));
        // "rvx" matches the RVX folder, so codes compare without regard to case.
        QVERIFY(session.FolderCodeExists(u"rvx"_s));
    }

    // Each named flag of the option string: read on a string, set, and the exact string that
    // results. Strings shorter than the flag's place are padded with blanks up to it.
    void optionFlags_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("expected");

        // The default string is 28 characters. A set flag is 'O' and a cleared one 'N', at index 1
        // (OriginalTitles), 2 (Tempo), 6 (BoldLyrics), 7 (PrintCoordinates), 25 (Mosaic) or 26
        // (Text3D).
        const QString d = QString::fromLatin1(PrintOptions::kDefault);
        const QString padded = d.leftJustified(40, u' ');
        QTest::newRow("original titles")
            << u"OriginalTitles"_s << d << false << true << u"OONNNOOO202500002400OOAO1O00"_s;
        QTest::newRow("tempo") << u"Tempo"_s << d << false << true
                               << u"ONONNOOO202500002400OOAO1O00"_s;
        QTest::newRow("bold lyrics")
            << u"BoldLyrics"_s << d << true << false << u"ONNNNONO202500002400OOAO1O00"_s;
        QTest::newRow("coordinates")
            << u"PrintCoordinates"_s << d << true << false << u"ONNNNOON202500002400OOAO1O00"_s;
        QTest::newRow("mosaic") << u"Mosaic"_s << d << true << false
                                << u"ONNNNOOO202500002400OOAO1N00"_s;
        // The default 3D flag is the digit zero: not set.
        QTest::newRow("3D") << u"Text3D"_s << d << false << true
                            << u"ONNNNOOO202500002400OOAO1OO0"_s;
        // A lower-case o at index 2 reads as not set, and clearing writes 'N' there.
        QTest::newRow("lower-case o is not set")
            << u"Tempo"_s << u"ONo"_s << false << false << u"ONN"_s;
        // A string already padded to 40 keeps its length.
        QTest::newRow("3D on a padded string")
            << u"Text3D"_s << padded << false << true
            << (d.left(26) + u'O' + d.mid(27)).leftJustified(40, u' ');
        // An empty string gets 26 blanks before the 'O' at index 26, 27 characters in all.
        QTest::newRow("3D on an empty string")
            << u"Text3D"_s << QString() << false << true << QString(26, u' ') + u'O';
        // "ON" is too short for index 2, so setting appends the 'O'.
        QTest::newRow("tempo on a short string")
            << u"Tempo"_s << u"ON"_s << false << true << u"ONO"_s;
    }

    void optionFlags()
    {
        using Get = bool (PrintOptions::*)() const;
        using Set = void (PrintOptions::*)(bool);
        static const std::map<QString, std::pair<Get, Set>> accessors {
            { u"OriginalTitles"_s,
                { &PrintOptions::OriginalTitles, &PrintOptions::SetOriginalTitles } },
            { u"Tempo"_s, { &PrintOptions::Tempo, &PrintOptions::SetTempo } },
            { u"BoldLyrics"_s, { &PrintOptions::BoldLyrics, &PrintOptions::SetBoldLyrics } },
            { u"PrintCoordinates"_s,
                { &PrintOptions::PrintCoordinates, &PrintOptions::SetPrintCoordinates } },
            { u"Mosaic"_s, { &PrintOptions::Mosaic, &PrintOptions::SetMosaic } },
            { u"Text3D"_s, { &PrintOptions::Text3D, &PrintOptions::SetText3D } },
        };
        QFETCH(QString, name);
        QFETCH(QString, start);
        QFETCH(bool, on);
        const auto [get, set] = accessors.at(name);
        PrintOptions options(start);
        // QTEST compares the getter with the row's "before" column.
        QTEST((options.*get)(), "before");
        (options.*set)(on);
        QTEST(options.Text(), "expected");
        QCOMPARE((options.*get)(), on);
    }

    // Each named two-digit number: read as the number its characters start with, written as two
    // digits (the last two of a larger number), nothing else of the string changed.
    void optionNumbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("start");
        QTest::addColumn<double>("before");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");

        const QString d = QString::fromLatin1(PrintOptions::kDefault);
        // The numbers sit at indices 8-9 (LyricsSize "20"), 10-11 (TitleSize "25"), 12-13
        // (HeaderOffset), 14-15 (FooterOffset), 16-17 (ProjectionTextSize "24") and 18-19
        // (SideOffset).
        QTest::newRow("lyrics size")
            << u"LyricsSize"_s << d << 20.0 << 8 << u"ONNNNOOO082500002400OOAO1O00"_s;
        QTest::newRow("title size")
            << u"TitleSize"_s << d << 25.0 << 36 << u"ONNNNOOO203600002400OOAO1O00"_s;
        QTest::newRow("header offset")
            << u"HeaderOffset"_s << d << 0.0 << 50 << u"ONNNNOOO202550002400OOAO1O00"_s;
        QTest::newRow("footer offset")
            << u"FooterOffset"_s << d << 0.0 << 5 << u"ONNNNOOO202500052400OOAO1O00"_s;
        QTest::newRow("projection size")
            << u"ProjectionTextSize"_s << d << 24.0 << 8 << u"ONNNNOOO202500000800OOAO1O00"_s;
        QTest::newRow("side offset")
            << u"SideOffset"_s << d << 0.0 << 25 << u"ONNNNOOO202500002425OOAO1O00"_s;
        // 123 % 100 = 23, so "25" becomes "23".
        QTest::newRow("last two digits of 123")
            << u"TitleSize"_s << d << 25.0 << 123 << u"ONNNNOOO202300002400OOAO1O00"_s;
        // "2A" reads as 2, the digit it starts with.
        QTest::newRow("digit then letter reads the digit")
            << u"ProjectionTextSize"_s << u"ONNNNOOO202500002A00"_s << 2.0 << 30
            << u"ONNNNOOO202500003000"_s;
        QTest::newRow("letters read 0")
            << u"LyricsSize"_s << u"ONNNNOOOAB"_s << 0.0 << 14 << u"ONNNNOOO14"_s;
        // "ONN" has 3 characters; 15 blanks reach index 18, then "07", 20 characters in all.
        QTest::newRow("past the end of a short string")
            << u"SideOffset"_s << u"ONN"_s << 0.0 << 7 << u"ONN"_s + QString(15, u' ') + u"07"_s;
        QTest::newRow("padded string keeps its length")
            << u"FooterOffset"_s << d.leftJustified(40, u' ') << 0.0 << 12
            << u"ONNNNOOO202500122400OOAO1O00"_s.leftJustified(40, u' ');
    }

    void optionNumbers()
    {
        using Get = double (PrintOptions::*)() const;
        using Set = void (PrintOptions::*)(int);
        static const std::map<QString, std::pair<Get, Set>> accessors {
            { u"LyricsSize"_s, { &PrintOptions::LyricsSize, &PrintOptions::SetLyricsSize } },
            { u"TitleSize"_s, { &PrintOptions::TitleSize, &PrintOptions::SetTitleSize } },
            { u"HeaderOffset"_s, { &PrintOptions::HeaderOffset, &PrintOptions::SetHeaderOffset } },
            { u"FooterOffset"_s, { &PrintOptions::FooterOffset, &PrintOptions::SetFooterOffset } },
            { u"ProjectionTextSize"_s,
                { &PrintOptions::ProjectionTextSize, &PrintOptions::SetProjectionTextSize } },
            { u"SideOffset"_s, { &PrintOptions::SideOffset, &PrintOptions::SetSideOffset } },
        };
        QFETCH(QString, name);
        QFETCH(QString, start);
        QFETCH(int, value);
        const auto [get, set] = accessors.at(name);
        PrintOptions options(start);
        QTEST((options.*get)(), "before");
        (options.*set)(value);
        QTEST(options.Text(), "expected");
        // The getter reads back the value modulo 100, e.g. 123 gives 23.
        QCOMPARE((options.*get)(), double(value % 100));
    }

    void optionStringTravelsByteForByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"CntrlRvx.99"_s);
        // Places no name covers hold odd characters; a long string is not cut.
        const QString line = u"zNNé!OOO2025000024009 ÿAO1O0x"_s + QString(20, u'#');
        QVERIFY(TextFile::WriteLines(path, { line }));
        Settings settings;
        settings.Load(path);
        QCOMPARE(settings.OptionString.Text(), line);
        // Only indices 10-11 change, "25" to "14"; every other character comes back as it was
        // read.
        settings.OptionString.SetTitleSize(14);
        QVERIFY(settings.Save(path));
        // value_or turns a failed read into an empty list, so the comparison fails instead of
        // dereferencing nothing.
        QCOMPARE(TextFile::ReadLines(path).value_or(QStringList()).value(0),
            u"zNNé!OOO2014000024009 ÿAO1O0x"_s + QString(20, u'#'));
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
