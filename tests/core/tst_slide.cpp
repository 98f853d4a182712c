// The slide of a song as data: which settings decide its look, the rows it is made of, and the
// moves and size steps the operator makes during a meeting.

#include "projection/ProjectionSettings.h"
#include "projection/Slide.h"
#include "projection/SlideComposer.h"
#include "projection/SongCfgFile.h"
#include "settings/Settings.h"
#include "util/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a song record with a title, up to two authors and the series letter "G"; tests that model
// a user's own song overwrite the letter with "S" afterwards.
ChantRecord Song(const QString &title, const QString &author1 = {}, const QString &author2 = {})
{
    ChantRecord song;
    song.Titre1 = title;
    song.Auteur1 = author1;
    song.Auteur2 = author2;
    song.SeriesLetter = u"G"_s;
    return song;
}

// Three stanzas of two lines.
QStringList ThreeStanzas()
{
    // Empty strings separate the stanzas, so the list holds eight lines (n = 8 below): the lyrics
    // sit on rows 2 to 9 and the footer lands on row n + 3 = 11.
    return { u"a1"_s, u"a2"_s, {}, u"b1"_s, u"b2"_s, {}, u"c1"_s, u"c2"_s };
}

// The common starting point: global settings built from default Settings, a holder line and the
// three stanzas; each test changes only the fields it is about.
SlideInput DefaultInput()
{
    SlideInput input;
    input.song = Song(u"Grand Dieu"_s, u"Auteur Un"_s);
    input.settings = ProjectionSettings::Global(Settings());
    input.holderLine = u"© 1990 Éditions A"_s;
    input.lyrics = ThreeStanzas();
    return input;
}

// Composes into a default-constructed Slide and returns it, so each call starts from a new slide.
Slide Composed(const SlideInput &input)
{
    Slide slide;
    SlideComposer::Compose(input, slide);
    return slide;
}

// Renders the sizes of rows first to first + count - 1 as text, "-" for a row without a size;
// QString::number drops a zero fraction, so 20.0 reads "20" and 30.4 reads "30.4". There is no
// bounds check, so first + count must not exceed the row count.
QStringList Sizes(const Slide &slide, int first, int count)
{
    QStringList sizes;
    for (int r = first; r < first + count; ++r)
        sizes.append(slide.rows[r].size ? QString::number(*slide.rows[r].size) : u"-"_s);
    return sizes;
}

} // namespace

class TestSlide : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a global option string and the song's settings file, then the resolved mosaic
    // flag, text size, 3D flag and picture. The file's third line holds four flag characters:
    // mosaic as O or N, a two-digit size, and 3D as O or N, as SongCfgFile::Flags builds them.
    void resolvedSettings_data()
    {
        QTest::addColumn<QString>("options"); // the global option string
        QTest::addColumn<QStringList>("cfg"); // the song's file lines; null: no file
        QTest::addColumn<bool>("mosaic");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("threeD");
        QTest::addColumn<QString>("picture");

        // With no file these options resolve to mosaic on, size 24, 3D off and picture "ZZZ", as
        // the first row shows.
        const QString defaults = Settings().OptionString.Text();
        // This string is used only through what it resolves to: with no file, mosaic off, size 30
        // and 3D on.
        const QString big3D = u"ONNNNOOO202500003000OOAO1NO0"_s;
        // Four lines in file order: picture path, colour number, flags and font name.
        const auto file = [](const QString &flags) {
            return QStringList { u"p.jpg"_s, u"255"_s, flags, u"Serif"_s };
        };
        QTest::newRow("defaults") << defaults << QStringList() << true << 24.0 << false << u"ZZZ"_s;
        QTest::newRow("global 30 stretched 3D")
            << big3D << QStringList() << false << 30.0 << true << u"ZZZ"_s;
        QTest::newRow("own size") << defaults << file(u"N36O"_s) << false << 36.0 << true
                                  << u"p.jpg"_s;
        // Sizes 05, 06 and 07 are replaced by the global size while 08 is kept, so 8 is the
        // smallest size a file can set; the file's mosaic and 3D flags still apply.
        QTest::newRow("size 05 -> global")
            << big3D << file(u"O05O"_s) << true << 30.0 << true << u"p.jpg"_s;
        QTest::newRow("size 06 -> global")
            << defaults << file(u"O06N"_s) << true << 24.0 << false << u"p.jpg"_s;
        QTest::newRow("size 07 -> global")
            << defaults << file(u"O07N"_s) << true << 24.0 << false << u"p.jpg"_s;
        QTest::newRow("size 08 kept")
            << defaults << file(u"O08N"_s) << true << 8.0 << false << u"p.jpg"_s;
        // "O" alone: mosaic on, no size (the global one), and 3D off even where it is on globally.
        QTest::newRow("flags O alone")
            << big3D << file(u"O"_s) << true << 30.0 << false << u"p.jpg"_s;
        // Two lines only: the global mosaic flag, the global size, 3D off.
        QTest::newRow("two lines")
            << big3D << QStringList { u"q.jpg"_s, u"0"_s } << false << 30.0 << false << u"q.jpg"_s;
        // QStringList { QString() }.mid(1) is an empty list. The file is written but has no lines,
        // and the test body writes it by its data tag because an empty list otherwise means no
        // file. Even this empty file turns 3D off, while mosaic, size and picture come from the
        // global settings.
        QTest::newRow("empty file")
            << big3D << QStringList { QString() }.mid(1) << false << 30.0 << false << u"ZZZ"_s;
        // The global size is the fallback even where it is itself below 8.
        QTest::newRow("global 05 kept") << u"ONNNNOOO202500000500OOAO1O00"_s << file(u"O02N"_s)
                                        << true << 5.0 << false << u"p.jpg"_s;
    }

    // Writes the row's lines as the settings file of song 12 in a temporary folder and resolves
    // against it; an empty path stands for a song without a file.
    void resolvedSettings()
    {
        QFETCH(QString, options);
        QFETCH(QStringList, cfg);
        Settings settings;
        settings.OptionString = PrintOptions(options);
        QTemporaryDir dir;
        QString path;
        // An empty cfg means no file at all, except in the row whose point is an existing empty
        // file.
        if (!cfg.isEmpty() || QByteArray(QTest::currentDataTag()) == "empty file") {
            path = dir.filePath(SongCfgFile::FileName(12));
            QVERIFY(TextFile::WriteLines(path, cfg));
        }
        const ProjectionSettings resolved = ProjectionSettings::Resolve(settings, path);
        QTEST(resolved.mosaic, "mosaic");
        QTEST(resolved.textSize, "size");
        QTEST(resolved.threeD, "threeD");
        QTEST(resolved.picturePath, "picture");
        // The font is the file's fourth line when there is one; every row here expects "Arial"
        // otherwise.
        QCOMPARE(resolved.fontName, cfg.size() >= 4 ? cfg[3] : u"Arial"_s);
    }

    // Walks one settings file through its name, its flag text, a read, a write and its removal,
    // checking the exact bytes written.
    void songCfgFileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(SongCfgFile::FileName(12));
        QCOMPARE(SongCfgFile::FileName(12), u"Donnees chant 12.CFG"_s);
        // Mosaic is written as O or N, the size as two digits with a leading zero, and 3D as O or
        // N: true, 6, false gives "O06N".
        QCOMPARE(SongCfgFile::Flags(true, 6, false), u"O06N"_s);

        Settings settings;
        SongCfg cfg = SongCfgFile::GlobalValues(settings);
        QCOMPARE(cfg.flags, u"O240"_s); // the global 3D flag is the digit zero: off
        // The file does not exist yet, so ReadInto reports failure.
        QVERIFY(!SongCfgFile::ReadInto(path, cfg));

        // Only three lines: picture, colour and a flags line of one character.
        QVERIFY(TextFile::WriteLines(path, { u"/img/fond.jpg"_s, u"65280"_s, u"O"_s }));
        QVERIFY(SongCfgFile::ReadInto(path, cfg));
        QCOMPARE(cfg.picturePath, u"/img/fond.jpg"_s);
        QCOMPARE(cfg.fontName, u"Arial"_s); // the missing fourth line keeps its start value
        // Flags are padded with blanks or cut so they are exactly four characters long.
        QCOMPARE(SongCfgFile::FourCharacters(cfg.flags), u"O   "_s);
        QCOMPARE(SongCfgFile::FourCharacters(u"N12OXYZ"_s), u"N12O"_s);

        cfg.flags = SongCfgFile::Flags(false, 7, true);
        QVERIFY(SongCfgFile::Write(path, cfg));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Write puts out the four lines in file order, each ending in CR LF, the last one
        // included.
        QCOMPARE(file.readAll(), "/img/fond.jpg\r\n65280\r\nN07O\r\nArial\r\n");
        file.close();
        SongCfgFile::Remove(path);
        QVERIFY(!QFile::exists(path));
        SongCfgFile::Remove(path); // a missing file is no error
    }

    // Valid colours run from 0 to 16777215 (2^24 - 1) and may have blanks around them; values
    // outside that range, words and empty text give no colour.
    void colourText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("colour"); // -1: not a colour
        QTest::newRow("black") << u"0"_s << 0;
        QTest::newRow("white") << u"16777215"_s << 16777215;
        QTest::newRow("blanks") << u" 255 "_s << 255;
        QTest::newRow("too large") << u"16777216"_s << -1;
        QTest::newRow("negative") << u"-1"_s << -1;
        QTest::newRow("word") << u"rouge"_s << -1;
        QTest::newRow("empty") << QString() << -1;
    }

    void colourText()
    {
        QFETCH(QString, text);
        QFETCH(int, colour);
        // value_or(-1) turns "no colour" into the -1 the data table uses.
        QCOMPARE(ProjectionSettings::ColourFromText(text).value_or(-1), colour);
    }

    // With n lyric lines the slide holds n + 5 rows of content (title, blank, lyrics, blank,
    // footer, unsized row) followed by twice as many blank rows: 3 × 13 = 39 rows for n = 8.
    void defaultSlide()
    {
        const Slide slide = Composed(DefaultInput());
        const int n = ThreeStanzas().size();
        QCOMPARE(slide.RowCount(), 3 * (n + 5));
        QCOMPARE(slide.TopRow(), 0);

        const SlideRow &title = slide.rows[0];
        QCOMPARE(title.text, u"Grand Dieu"_s);
        // The title is 0.8 times the lyric size: 0.8 × 24 = 19.2.
        QCOMPARE(title.size, 19.2);
        QCOMPARE(title.font, u"Arial"_s);
        QCOMPARE(title.colour, 16777215); // white on a black banner
        QCOMPARE(title.background, 0);
        QVERIFY(!title.threeD);

        QVERIFY(slide.rows[1].IsBlank());
        // Blank rows carry the lyric size too.
        QCOMPARE(slide.rows[1].size, 24.0);
        const SlideRow &lyric = slide.rows[2];
        QCOMPARE(lyric.text, u"a1"_s);
        QCOMPARE(lyric.size, 24.0);
        QCOMPARE(lyric.colour, 0);
        QVERIFY(!lyric.background);
        QVERIFY(!lyric.threeD);
        QVERIFY(slide.rows[4].IsBlank()); // the blank line between stanzas
        // Row n + 2 is the blank row after the last stanza, just above the footer.
        QVERIFY(slide.rows[n + 2].IsBlank());

        const SlideRow &footer = slide.rows[n + 3];
        // The author line, then the holder line, joined by a line break.
        QCOMPARE(footer.text, u"Auteur Un\n© 1990 Éditions A"_s);
        // The footer starts at 8 points, whatever the lyric size.
        QCOMPARE(footer.size, 8.0);
        QCOMPARE(footer.font, u"Arial"_s);
        QCOMPARE(footer.colour, 0);
        QVERIFY(!slide.rows[n + 4].size); // the one row whose size is not set
        // Every trailing row is blank and set to the lyric size.
        for (int r = n + 5; r < slide.RowCount(); ++r) {
            QVERIFY(slide.rows[r].IsBlank());
            QCOMPARE(slide.rows[r].size, 24.0);
        }
    }

    // Changes font, text colour, 3D and size at once, then checks which rows take each of them.
    void lookFromSettings()
    {
        SlideInput input = DefaultInput();
        input.settings.fontName = u"Liberation Serif"_s;
        input.settings.textColourText = u"255"_s; // red
        input.settings.threeD = true;
        input.settings.textSize = 30;
        const Slide slide = Composed(input);
        // The font applies to the lyrics only; banner and footer keep the base font.
        QCOMPARE(slide.rows[0].font, u"Arial"_s);
        // The title size follows the lyric size: 0.8 × 30 = 24.
        QCOMPARE(slide.rows[0].size, 24.0);
        QCOMPARE(slide.rows[0].background, 255);
        // The banner inverts the text colour: the background is 255 and the text is 16777215 - 255
        // = 16776960, its complement within 24 bits.
        QCOMPARE(slide.rows[0].colour, 16777215 - 255);
        QCOMPARE(slide.rows[2].font, u"Liberation Serif"_s);
        QCOMPARE(slide.rows[2].colour, 255);
        QVERIFY(slide.rows[2].threeD);
        // The 3D effect uses the same complement of the text colour.
        QCOMPARE(slide.rows[2].effectColour, 16777215 - 255);
        // Blank rows get neither the lyric font nor 3D.
        QVERIFY(slide.rows[1].font.isEmpty());
        QVERIFY(!slide.rows[1].threeD);
        const SlideRow &footer = slide.rows[ThreeStanzas().size() + 3];
        QCOMPARE(footer.font, u"Arial"_s);
        QCOMPARE(footer.colour, 255);
        QVERIFY(!footer.threeD);

        // A colour that is not a number leaves the rows at their defaults; the footer is black.
        input.settings.textColourText = u"bleu"_s;
        const Slide plain = Composed(input);
        QVERIFY(!plain.rows[0].background);
        QVERIFY(!plain.rows[0].colour);
        QVERIFY(!plain.rows[2].colour);
        // With the text colour left at 0, the effect colour is its complement, 16777215.
        QCOMPARE(plain.rows[2].effectColour, 16777215);
        QCOMPARE(plain.rows[ThreeStanzas().size() + 3].colour, 0);
    }

    void footer_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("contract");
        QTest::addColumn<QString>("copyrightLine"); // null: the file has no copyright block
        QTest::addColumn<QString>("footer");

        const QString holder = u"© 1990 Éditions A"_s;
        // The authors "A1   " and "A2" are trimmed and joined with " - ".
        QTest::newRow("holder") << u"G"_s << QString() << QString() << QString()
                                << u"A1 - A2\n"_s + holder;
        // The translation line and "Contrat RVX n° " with the contract number each follow on a
        // line of their own.
        QTest::newRow("translation and contract")
            << u"G"_s << u"© Traduction 1995 T Rue"_s << u"C-42"_s << QString()
            << u"A1 - A2\n"_s + holder + u"\n© Traduction 1995 T Rue\nContrat RVX n° C-42"_s;
        // The file's own copyright line stands for the whole block, contract line included.
        QTest::newRow("line of the file") << u"G"_s << u"© Traduction 1995 T Rue"_s << u"C-42"_s
                                          << u"©Texte : Moi"_s << u"A1 - A2\n©Texte : Moi"_s;
        // A user song has no holder line: the contract line follows a line break.
        QTest::newRow("user song")
            << u"S"_s << QString() << u"C-42"_s << QString() << u"A1 - A2\n\nContrat RVX n° C-42"_s;
    }

    // Uses a padded first author and a second author, so every expected footer starts with "A1 -
    // A2".
    void footer()
    {
        QFETCH(QString, series);
        QFETCH(QString, copyrightLine);
        SlideInput input = DefaultInput();
        input.song = Song(u"T"_s, u"A1   "_s, u"A2"_s);
        input.song.SeriesLetter = series;
        // Only the user-song row has no holder line.
        input.holderLine = series == u"S"_s ? QString() : u"© 1990 Éditions A"_s;
        QFETCH(QString, translation);
        QFETCH(QString, contract);
        input.translationLine = translation;
        input.contractNumber = contract;
        if (!copyrightLine.isNull())
            input.copyrightLine = copyrightLine;
        const Slide slide = Composed(input);
        QTEST(slide.rows[ThreeStanzas().size() + 3].text, "footer");
    }

    // Title takes the translated title when it is not blank after trimming, and the first title
    // otherwise. Authors joins the authors that are not blank, and blank or missing ones leave
    // nothing behind, not even a separator.
    void titleAndAuthors_data()
    {
        QTest::addColumn<QString>("titre1");
        QTest::addColumn<QString>("titre1Trdn");
        QTest::addColumn<QString>("auteur1");
        QTest::addColumn<QString>("auteur2");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("authors");
        QTest::newRow("translated")
            << u"Original"_s << u"Traduit  "_s << u"A"_s << QString() << u"Traduit"_s << u"A"_s;
        QTest::newRow("blank translation")
            << u"Original"_s << u"   "_s << QString() << u"B"_s << u"Original"_s << u"B"_s;
        QTest::newRow("no authors")
            << u"O"_s << QString() << QString() << u"  "_s << u"O"_s << QString();
    }

    void titleAndAuthors()
    {
        QFETCH(QString, titre1);
        QFETCH(QString, titre1Trdn);
        QFETCH(QString, auteur1);
        QFETCH(QString, auteur2);
        ChantRecord song = Song(titre1, auteur1, auteur2);
        song.Titre1Trdn = titre1Trdn;
        QTEST(SlideComposer::Title(song), "title");
        QTEST(SlideComposer::Authors(song), "authors");
    }

    // Enlarge grows the title by 0.8 and the lyric rows by 1 per step, with the lyrics capped at
    // 60; Reduce goes down to 8. Neither kind of step moves the top row, which stays at 5
    // throughout.
    void enlargeAndReduceLimits()
    {
        Slide slide = Composed(DefaultInput());
        const int footer = ThreeStanzas().size() + 3;
        slide.SetTopRow(5);
        slide.Enlarge();
        QCOMPARE(slide.TopRow(), 5);
        // One step from 19.2 and 24 gives 20 and 25.
        QCOMPARE(Sizes(slide, 0, 3), (QStringList { u"20"_s, u"25"_s, u"25"_s }));
        QCOMPARE(slide.rows[footer].size, 8.0); // a footer with "©" keeps its size
        QCOMPARE(slide.rows[footer + 1].size, 9.0); // the unsized row grows from the default

        // The title stops growing once the last row has reached 37.6 points: the last row is
        // at 38 after 14 steps, so the title grew 14 times by 0.8.
        for (int i = 0; i < 60; ++i)
            slide.Enlarge();
        QCOMPARE(Sizes(slide, 0, 3), (QStringList { u"30.4"_s, u"60"_s, u"60"_s }));
        // The cap of 60 applies to the trailing blank rows as well.
        QCOMPARE(slide.rows.back().size, 60.0);
        QCOMPARE(slide.rows[footer].size, 8.0);

        // Eighty steps bring every row down to the floor of 8 points, the title included.
        for (int i = 0; i < 80; ++i)
            slide.Reduce();
        QCOMPARE(Sizes(slide, 0, 3), (QStringList { u"8"_s, u"8"_s, u"8"_s }));
        QCOMPARE(slide.rows[footer].size, 8.0);
        QCOMPARE(slide.TopRow(), 5);
    }

    // A user song with no holder line has a footer without "©". That footer grows by 1 per step
    // (8, 9, 10), and five reductions stop it at 8.
    void footerWithoutCopyrightGrows()
    {
        SlideInput input = DefaultInput();
        input.song.SeriesLetter = u"S"_s;
        input.holderLine.clear();
        Slide slide = Composed(input);
        const int footer = ThreeStanzas().size() + 3;
        slide.Enlarge();
        slide.Enlarge();
        QCOMPARE(slide.rows[footer].size, 10.0);
        for (int i = 0; i < 5; ++i)
            slide.Reduce();
        QCOMPARE(slide.rows[footer].size, 8.0);
    }

    // One Reduce takes the lyrics from 10 to 9, while the title, already at 8, stays where it is.
    void titleShrinksOnlyWhileBothAbove8()
    {
        SlideInput input = DefaultInput();
        input.settings.textSize = 10; // title 8, lyrics 10
        Slide slide = Composed(input);
        slide.Reduce();
        QCOMPARE(Sizes(slide, 0, 3), (QStringList { u"8"_s, u"9"_s, u"9"_s }));
    }

    // As the expected tops show, a forward jump lands on the first row below the top whose row
    // above is blank; among the trailing blank rows that is simply the next row.
    void stanzaJumps()
    {
        Slide slide = Composed(DefaultInput());
        // Rows: 0 title, 1 blank, 2-3 first stanza, 4 blank, 5-6, 7 blank, 8-9, 10 blank,
        // 11 footer, 12 unsized, 13.. trailing blank rows up to 38.
        const QList<int> forward { 2, 5, 8, 11, 13, 14, 15 };
        for (int expected : forward) {
            QVERIFY(slide.NextStanza());
            QCOMPARE(slide.TopRow(), expected);
        }
        // Starting two rows from the end, one jump still moves to the last row.
        slide.SetTopRow(slide.RowCount() - 2);
        QVERIFY(slide.NextStanza());
        QCOMPARE(slide.TopRow(), slide.RowCount() - 1);
        QVERIFY(!slide.NextStanza()); // the last row is never looked at
        QCOMPARE(slide.TopRow(), slide.RowCount() - 1);

        slide.SetTopRow(9); // inside the last stanza: back to its start, then the one before
        QVERIFY(slide.PreviousStanza());
        QCOMPARE(slide.TopRow(), 8);
        QVERIFY(slide.PreviousStanza());
        QCOMPARE(slide.TopRow(), 5);
        QVERIFY(slide.PreviousStanza());
        QCOMPARE(slide.TopRow(), 2);
        QVERIFY(!slide.PreviousStanza()); // from the first rows no blank row lies above
        QCOMPARE(slide.TopRow(), 2);
        slide.SetTopRow(0);
        QVERIFY(!slide.PreviousStanza());
        QCOMPARE(slide.TopRow(), 0);

        // Scrolling stops at either end, and SetTopRow clamps 1000 to the last row.
        slide.ScrollUp();
        QCOMPARE(slide.TopRow(), 0);
        slide.SetTopRow(1000);
        QCOMPARE(slide.TopRow(), slide.RowCount() - 1);
        slide.ScrollDown();
        QCOMPARE(slide.TopRow(), slide.RowCount() - 1);
    }

    // With no lyrics the formula gives 3 × (0 + 5) = 15 rows, and the footer moves up to row 0 +
    // 3.
    void noLyrics()
    {
        SlideInput input = DefaultInput();
        input.lyrics.clear();
        const Slide slide = Composed(input);
        QCOMPARE(slide.RowCount(), 15);
        QCOMPARE(slide.rows[3].text, u"Auteur Un\n© 1990 Éditions A"_s);
    }
};

// Runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestSlide)
#include "tst_slide.moc"
