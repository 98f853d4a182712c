// The song sheet's geometry to the millimetre, what it takes from the song, and the texts of
// printed lists: column formats, the clipboard copy and the names of PDF files.

#include "FixtureDrive.h"
#include "print/ListPrintTexts.h"
#include "print/PrintLength.h"
#include "print/SongPrintContent.h"
#include "print/SongPrintOptions.h"
#include "print/SongPrintout.h"
#include "print/TableFormat.h"
#include "session/Session.h"
#include "settings/Settings.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds print options with text size t and title size s. It also sets the header, footer and side
// shifts in half millimetres, as the "Halves" rows show. Every layout also gets a coordinates box
// with a fixed line.
SongPrintOptions Options(int t, int s, int h = 0, int f = 0, int m = 0)
{
    SongPrintOptions options;
    options.textSize = t;
    options.titleSize = s;
    options.headerHalves = h;
    options.footerHalves = f;
    options.sideHalves = m;
    options.coordinates = true;
    options.coordinatesLine = u"Église, 1 rue X"_s;
    return options;
}

// A translated song with every field filled. The first lyric line has trailing blanks and the
// second paragraph is empty, which workedExample uses to show how paragraphs are trimmed.
SongPrintContent Translated()
{
    SongPrintContent content;
    content.title = u"Douce nuit"_s;
    content.subtitle = u"Chant de Noël"_s;
    content.originalTitle = u"Stille Nacht *** Heilige Nacht"_s;
    content.key = u"Sib"_s;
    content.author1 = u"J. Mohr"_s;
    content.author2 = u"F. Gruber"_s;
    content.copyright = { u"© 1818 Domaine public"_s, u"Adresse"_s, u"© Traduction 1900 X"_s };
    content.lyrics = { u"Douce nuit   "_s, QString(), u"Sainte nuit"_s };
    return content;
}

// Returns the first decoration box whose text matches exactly, or nullptr. The pointer is into the
// layout, so it is valid only while that layout lives.
const PrintBox *Find(const SongPrintLayout &layout, const QString &text)
{
    for (const PrintBox &box : layout.decoration) {
        if (box.text == text)
            return &box;
    }
    return nullptr;
}

// left, top, width, height of a box, in whole millimetres.
QList<double> Geometry(const PrintBox *box)
{
    // A missing box gives an empty list, so the comparison fails instead of dereferencing null.
    return box ? QList<double> { box->left, box->top, box->width, box->height } : QList<double> {};
}

} // namespace

class TestPrintout : public QObject
{
    Q_OBJECT

private slots:
    void workedExample()
    {
        const SongPrintLayout layout
            = SongPrintout::Lay(Translated(), Options(20, 25), u"ARC 12"_s, u"AB123"_s);
        QCOMPARE(layout.margins.top, u"55.8mm"_s);
        QCOMPARE(layout.margins.left, u"10mm"_s);
        QCOMPARE(layout.margins.right, u"10mm"_s);
        QCOMPARE(layout.margins.bottom, u"27mm"_s);
        QCOMPARE(Geometry(Find(layout, u"ARC 12"_s)), (QList<double> { 10, 10, 73, 10 }));
        QCOMPARE(Geometry(Find(layout, u"Sib"_s)), (QList<double> { 128, 10, 73, 10 }));
        QCOMPARE(Find(layout, u"Sib"_s)->fillRgb, SongPrintout::kHeaderRgb);
        QCOMPARE(Find(layout, u"Sib"_s)->textRgb, SongPrintout::kWhiteRgb);
        QCOMPARE(Find(layout, u"Sib"_s)->font.points, 20.0);
        QCOMPARE(Geometry(Find(layout, u"Douce nuit"_s)), (QList<double> { 10, 22, 190, 13 }));
        QVERIFY(Find(layout, u"Douce nuit"_s)->font.bold);
        QCOMPARE(Geometry(Find(layout, u"Chant de Noël"_s)), (QList<double> { 10, 34, 190, 10 }));
        // The original title is laid out only when options.originalTitle is set, which Options
        // leaves off.
        QVERIFY(!Find(layout, u"Stille Nacht *** Heilige Nacht"_s));
        QCOMPARE(Geometry(Find(layout, u"J. Mohr"_s)), (QList<double> { 10, 45, 95, 7 }));
        QCOMPARE(Find(layout, u"J. Mohr"_s)->font.points, 13.75);
        QCOMPARE(Find(layout, u"F. Gruber"_s)->align, PrintAlign::Right);
        QCOMPARE(Find(layout, u"F. Gruber"_s)->left, 105.0);
        QCOMPARE(Find(layout, u"© 1818 Domaine public"_s)->top, 270.0);
        QCOMPARE(Find(layout, u"Adresse"_s)->top, 274.0);
        QCOMPARE(Geometry(Find(layout, u"© Traduction 1900 X"_s)),
            (QList<double> { 10, 278, 190, 5 })); // reaches 1 mm below the rule
        QCOMPARE(layout.rule, (PrintRule { 10, 282, 200, 282 }));
        QCOMPARE(Geometry(Find(layout, u"Contrat N° AB123"_s)), (QList<double> { 10, 282, 45, 5 }));
        QCOMPARE(Find(layout, u"Contrat N° AB123"_s)->anchor, BoxAnchor::Top);
        QCOMPARE(Geometry(Find(layout, u"Église, 1 rue X"_s)), (QList<double> { 55, 282, 145, 5 }));
        // The trailing blanks of "Douce nuit   " are gone, while the empty paragraph is kept.
        QCOMPARE(layout.paragraphs, (QStringList { u"Douce nuit"_s, QString(), u"Sainte nuit"_s }));
        // The body font takes the text size T.
        QCOMPARE(layout.bodyFont.points, 20.0);
    }

    // Each row gives options, whether the subtitle is kept, the top margin text, the reference
    // box, the title top, the side and bottom margin texts, and the rule's y.
    void sheetFigures_data()
    {
        QTest::addColumn<SongPrintOptions>("options");
        QTest::addColumn<bool>("withSubtitle");
        QTest::addColumn<QString>("topMargin");
        QTest::addColumn<QList<double>>("referenceBox");
        QTest::addColumn<double>("titleTop");
        QTest::addColumn<QString>("sideMargin");
        QTest::addColumn<QString>("bottomMargin");
        QTest::addColumn<double>("ruleY");

        // k = 1.55 (S 31) and k stopping at 1.6 (S 32 and 36).
        QTest::newRow("S 31") << Options(12, 31) << false << u"52.7mm"_s
                              << QList<double> { 10, 10, 90, 12 } << 24.0 << u"10mm"_s << u"27mm"_s
                              << 282.0;
        // S 32 and S 36 give the same reference box and title top, while the top margin still
        // grows from 53.8 to 55.8 mm.
        QTest::newRow("S 32") << Options(12, 32) << false << u"53.8mm"_s
                              << QList<double> { 10, 10, 93, 13 } << 25.0 << u"10mm"_s << u"27mm"_s
                              << 282.0;
        QTest::newRow("S 36") << Options(12, 36) << false << u"55.8mm"_s
                              << QList<double> { 10, 10, 93, 13 } << 25.0 << u"10mm"_s << u"27mm"_s
                              << 282.0;
        QTest::newRow("S 18 without subtitle")
            << Options(12, 18) << false << u"37.7mm"_s << QList<double> { 10, 10, 52, 7 } << 19.0
            << u"10mm"_s << u"27mm"_s << 282.0;
        // Halves: H 25 moves the header by 12.5 mm, M 1 the sides by 0.5 mm (rounded up to
        // 11 mm), F 3 the footer by 1.5 mm.
        QTest::newRow("H 25") << Options(20, 25, 25) << true << u"68.3mm"_s
                              << QList<double> { 10, 23, 73, 10 } << 34.0 << u"10mm"_s << u"27mm"_s
                              << 282.0;
        // Compared with the unshifted figures, the bottom margin goes from 27 to 29 mm and the
        // rule from 282 to 280.
        QTest::newRow("M 1, F 3") << Options(20, 25, 0, 3, 1) << true << u"55.8mm"_s
                                  << QList<double> { 11, 10, 73, 10 } << 22.0 << u"11mm"_s
                                  << u"29mm"_s << 280.0;
    }

    void sheetFigures()
    {
        QFETCH(SongPrintOptions, options);
        QFETCH(bool, withSubtitle);
        // A French default locale, whose decimal separator is a comma, is set while Lay runs. The
        // dotted margin texts expected show that they do not follow it.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        SongPrintContent content = Translated();
        if (!withSubtitle)
            content.subtitle.clear();
        const SongPrintLayout layout = SongPrintout::Lay(content, options, u"REF"_s, {});
        // The locale is restored before any check, so an early return from a failed check cannot
        // leave it set for later tests.
        QLocale::setDefault(QLocale::c());
        QTEST(layout.margins.top, "topMargin");
        QTEST(Geometry(Find(layout, u"REF"_s)), "referenceBox");
        QTEST(Find(layout, u"Douce nuit"_s)->top, "titleTop");
        QTEST(layout.margins.left, "sideMargin");
        QTEST(layout.margins.bottom, "bottomMargin");
        QTEST(layout.rule.y1, "ruleY");
    }

    // The original title adds 7.5 mm to the top margin (55.8 to 63.3) and pushes the authors from
    // 45 to 52. The bold option moves the bold from the title to the lyrics.
    void originalTitleAndTempo()
    {
        SongPrintOptions options = Options(20, 25);
        options.originalTitle = true;
        options.tempo = true;
        options.bold = true;
        SongPrintContent content = Translated();
        content.tempo = u"Lent"_s;
        const SongPrintLayout layout = SongPrintout::Lay(content, options, {}, {});
        QCOMPARE(layout.margins.top, u"63.3mm"_s);
        const PrintBox *original = Find(layout, u"Stille Nacht *** Heilige Nacht"_s);
        QVERIFY(original);
        QCOMPARE(original->top, 43.0);
        QVERIFY(original->font.italic);
        QCOMPARE(original->font.points, 15.0);
        QVERIFY(!Find(layout, u"Douce nuit"_s)->font.bold); // the lyrics are bold instead
        QVERIFY(layout.bodyFont.bold);
        QCOMPARE(Find(layout, u"J. Mohr"_s)->top, 52.0);
        QVERIFY(Find(layout, u"Sib / Lent"_s));
        // Without a reference there is no left header box, so the key box comes first.
        QCOMPARE(layout.decoration.front().text, u"Sib / Lent"_s); // no reference: no left box
        content.key.clear();
        QVERIFY(Find(SongPrintout::Lay(content, options, {}, {}), u"Lent"_s));
        content.tempo.clear();
        // A reference and contract made only of a blank count as absent: there is no header box
        // and no contract box.
        const SongPrintLayout bare = SongPrintout::Lay(content, options, u" "_s, u" "_s);
        QCOMPARE(bare.decoration.front().text, u"Douce nuit"_s); // neither header box
        QVERIFY(!Find(bare, u"Contrat N°  "_s));
    }

    // Author boxes are picked out by their font size (9.9 points with S 18). A lone first author
    // gives one right-aligned box at 105. A lone second author still gives two boxes, at 10 and
    // 105.
    void authorLayouts_data()
    {
        QTest::addColumn<QString>("author1");
        QTest::addColumn<QString>("author2");
        QTest::addColumn<QList<double>>("lefts");
        QTest::addColumn<QList<int>>("aligns");

        const int left = int(PrintAlign::Left);
        const int right = int(PrintAlign::Right);
        QTest::newRow("both") << u"A"_s << u"B"_s << QList<double> { 10, 105 }
                              << QList<int> { left, right };
        QTest::newRow("first only")
            << u"A"_s << QString() << QList<double> { 105 } << QList<int> { right };
        QTest::newRow("second only")
            << QString() << u"B"_s << QList<double> { 10, 105 } << QList<int> { left, right };
        QTest::newRow("none") << QString() << QString() << QList<double> {} << QList<int> {};
    }

    void authorLayouts()
    {
        QFETCH(QString, author1);
        QFETCH(QString, author2);
        SongPrintContent content;
        content.title = u"T"_s;
        content.author1 = author1;
        content.author2 = author2;
        QList<double> lefts;
        QList<int> aligns;
        for (const PrintBox &box : SongPrintout::Lay(content, Options(14, 18), {}, {}).decoration) {
            if (box.font.points == 11 * 0.9) {
                lefts.append(box.left);
                aligns.append(int(box.align));
            }
        }
        QTEST(lefts, "lefts");
        QTEST(aligns, "aligns");
    }

    // Each option string comes with the T, S, H, F and M values read from it. Damaged or
    // out-of-range fields fall back to 14, 18 and zero shifts, while valid fields, such as T 20 in
    // "short", are kept.
    void damagedOptionsReadAsDefaults_data()
    {
        QTest::addColumn<QString>("optionString");
        QTest::addColumn<QList<int>>("values"); // T, S, H, F, M

        QTest::newRow("built-in") << u"ONNNNOOO202500002400OOAO1O00"_s
                                  << QList<int> { 20, 25, 0, 0, 0 };
        QTest::newRow("short") << u"ONNNNOOO20"_s << QList<int> { 20, 18, 0, 0, 0 };
        QTest::newRow("letters") << u"ONNNNOOOx2AB10AA24-1"_s << QList<int> { 14, 18, 10, 0, 0 };
        QTest::newRow("out of range")
            << u"ONNNNOOO07375199245x"_s << QList<int> { 14, 18, 0, 0, 0 };
    }

    void damagedOptionsReadAsDefaults()
    {
        QFETCH(QString, optionString);
        Settings settings;
        settings.OptionString = PrintOptions(optionString);
        const SongPrintOptions o = SongPrintOptions::FromSettings(settings);
        QTEST(
            (QList<int> { o.textSize, o.titleSize, o.headerHalves, o.footerHalves, o.sideHalves }),
            "values");
    }

    void contentFromTheDatabase()
    {
        FixtureDrive drive;
        AdminRecord holder;
        holder.AdminName = u"Alpha"_s;
        holder.Address1 = u"Rue A"_s;
        drive.AddAdministrator(holder);
        ChantRecord song = FixtureDrive::Song(u"Stille Nacht"_s, u"Mohr"_s, u"Sib"_s);
        song.Titre1Trdn = u"Douce nuit"_s;
        song.Tempo = u"Lent"_s;
        song.CopyrightYear = 1818;
        song.CopyrightAdmin = 1;
        const int n = drive.AddSong(song);
        drive.AddSong(FixtureDrive::Song(u"Sans paroles"_s));
        ChantRecord empty = FixtureDrive::Song(u"Vide"_s);
        const int emptySong = drive.AddSong(empty);
        const int arc = drive.AddSongbook(u"Arc"_s, u"ARC"_s);
        const int oreun = drive.AddSongbook(u"Oreun"_s, u"OREUN"_s);
        const int abc = drive.AddSongbook(u"Abc"_s, u"ABC"_s);
        drive.AddLink(oreun, n, 7);
        drive.AddLink(arc, n, 12);
        drive.AddLink(abc, n, 3);
        drive.WriteText(drive.TextFolder() + u"/PRG1.TXT"_s,
            { u"Douce nuit"_s, u"Sainte nuit"_s, u"© 2001 Fichier"_s, u"Adresse du fichier"_s,
                u"© Trad"_s, u"ignorée"_s });
        drive.WriteText(drive.TextFolder() + u"/PRG3.TXT"_s, {});
        auto session = drive.Open();

        const auto content = SongPrintContent::Gather(session->database, n);
        QVERIFY(content);
        QCOMPARE(content->title, u"Douce nuit"_s);
        QCOMPARE(content->originalTitle, u"Stille Nacht"_s);
        QCOMPARE(content->KeyText(true), u"Sib / Lent"_s);
        QCOMPARE(content->KeyText(false), u"Sib"_s);
        QCOMPARE(content->lyrics, (QStringList { u"Douce nuit"_s, u"Sainte nuit"_s }));
        QCOMPARE(content->copyright.L1, u"© 2001 Fichier"_s);
        QCOMPARE(content->copyright.L3, u"© Trad"_s);
        // References are listed in alphabetical order, yet the default reference is the OREUN one.
        QCOMPARE(content->references, (QStringList { u"ABC 3"_s, u"ARC 12"_s, u"OREUN 7"_s }));
        QCOMPARE(content->DefaultReference(), u"OREUN 7"_s);
        QVERIFY(content->lyricsFound);

        // The second song has no text file, so lyricsFound is false, and without songbook links
        // there is no default reference.
        const auto missing = SongPrintContent::Gather(session->database, 2);
        QVERIFY(missing && !missing->lyricsFound);
        QCOMPARE(missing->DefaultReference(), QString());
        const auto emptyFile = SongPrintContent::Gather(session->database, emptySong);
        // An empty text file still counts as found, with no paragraphs.
        QVERIFY(emptyFile && emptyFile->lyricsFound && emptyFile->lyrics.isEmpty());
        // A song number past the database gives no content at all.
        QVERIFY(!SongPrintContent::Gather(session->database, 4));
    }

    // Column widths in twips become a format string in cm and a paper orientation. A total of
    // 10500 stays portrait and 10501 turns landscape, and the first row's name says a wide column
    // counts as 4000 toward that total. A zero-width column still gets ".33cm", written without a
    // leading zero.
    void columnFormats_data()
    {
        QTest::addColumn<QList<int>>("twips");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<QString>("format");

        QTest::newRow("wide column counts 4000")
            << QList<int> { 1000, 5000, 2000 } << true << u"^3.01cm|^10.48cm|^5.5cm"_s;
        QTest::newRow("total 10500")
            << QList<int> { 3290, 3290, 3290 } << true << u"^6.33cm|^6.33cm|^6.33cm"_s;
        QTest::newRow("total 10501")
            << QList<int> { 3291, 3290, 3290 } << false << u"^9cm|^9cm|^9cm"_s;
        QTest::newRow("narrow column") << QList<int> { 0, 4000, 4000, 4000, 4000 } << false
                                       << u"^.33cm|^6.67cm|^6.67cm|^6.67cm|^6.67cm"_s;
    }

    void columnFormats()
    {
        QFETCH(QList<int>, twips);
        const TableFormat format = TableFormat::FromTwips(twips);
        QTEST(format.portrait, "portrait");
        QTEST(format.format, "format");
    }

    // Cells are joined by tabs and rows by CRLF, the last row included. A line break inside a cell
    // becomes " - ". The non-breaking space is dropped in "1 234" but kept in "Mot à mot".
    void clipboardText()
    {
        const QString nbsp(QChar(0x00A0));
        const QList<QStringList> rows {
            { u"Titre"_s, u"N°"_s },
            { u"Deux\r\nlignes"_s, u"1"_s + nbsp + u"234"_s },
            { u"Mot"_s + nbsp + u"à mot"_s, u"12"_s },
        };
        QCOMPARE(ListPrintTexts::ClipboardText(rows),
            u"Titre\tN°\r\nDeux - lignes\t1234\r\nMot"_s + nbsp + u"à mot\t12\r\n"_s);
    }

    void fileNamesAndCaptions()
    {
        QCOMPARE(
            ListPrintTexts::SanitizeFileName(u"a\\b/c:d*e?f\"g<h>i|j"_s), u"a-b-c-d-e-f-g-h-i-j"_s);
        const QString title = u"Chants / fêtes, Noël"_s;
        // The preview caption also turns the slash into a dash but drops the comma, which the file
        // name keeps.
        QCOMPARE(ListPrintTexts::PreviewCaption(title), u"Chants - fêtes Noël"_s);
        QCOMPARE(ListPrintTexts::SanitizeFileName(title), u"Chants - fêtes, Noël"_s);
    }

    // ToMm accepts mm and cm, and a cm value without a leading zero. A decimal comma or a missing
    // unit gives no value, which the test reads as -1.
    void lengths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("mm");

        QTest::newRow("mm") << u"55.8mm"_s << 55.8;
        QTest::newRow("cm") << u"1.5cm"_s << 15.0;
        QTest::newRow("no leading zero") << u".95cm"_s << 9.5;
        QTest::newRow("comma") << u"1,5cm"_s << -1.0;
        QTest::newRow("no unit") << u"15"_s << -1.0;
    }

    void lengths()
    {
        QFETCH(QString, text);
        QFETCH(double, mm);
        const std::optional<double> value = PrintLength::ToMm(text);
        QCOMPARE(value.value_or(-1), mm);
    }
};

// Runs the slots without a GUI application. The .moc include is needed for the Q_OBJECT class
// declared in this file.
QTEST_GUILESS_MAIN(TestPrintout)
#include "tst_printout.moc"
