// The one matching rule of every search, and the table of found songs.

#include "search/FoundSongs.h"
#include "search/SearchMatch.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestMatching : public QObject
{
    Q_OBJECT

private slots:
    // Each row asks whether the extract's words appear in the text in the same order. Upper-case
    // accents fold to the bare letter, Ç excepted, and Œ folds to OE. A hyphen in the extract
    // matches a blank, a hyphen or nothing. ? stands for one character, # for one digit, [..] for
    // one listed character and [!..] for one character not listed.
    void extracts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("extract");
        QTest::addColumn<bool>("matches");
        QTest::newRow("accents, comma, order") << u"JÉSUS, MON ROI"_s << u"JESUS ROI"_s << true;
        QTest::newRow("words out of order") << u"JÉSUS, MON ROI"_s << u"ROI JESUS"_s << false;
        QTest::newRow("lower case text") << u"jésus, mon roi   "_s << u"jésus roi"_s << true;
        QTest::newRow("hyphen vs blank") << u"SAINT ESPRIT"_s << u"SAINT-ESPRIT"_s << true;
        QTest::newRow("hyphen vs hyphen") << u"SAINT-ESPRIT"_s << u"SAINT-ESPRIT"_s << true;
        QTest::newRow("hyphen vs nothing") << u"SAINTESPRIT"_s << u"SAINT-ESPRIT"_s << true;
        QTest::newRow("cedilla not folded") << u"FRANÇAIS"_s << u"FRANCAIS"_s << false;
        QTest::newRow("oe ligature") << u"cœur"_s << u"COEUR"_s << true;
        QTest::newRow("part of a word") << u"Alléluia"_s << u"lelu"_s << true;
        QTest::newRow("question mark") << u"ROI"_s << u"R?I"_s << true;
        QTest::newRow("question mark needs one") << u"RI"_s << u"R?I"_s << false;
        QTest::newRow("digit") << u"PSAUME 23"_s << u"PSAUME #3"_s << true;
        QTest::newRow("digit only") << u"PSAUME A3"_s << u"PSAUME #3"_s << false;
        QTest::newRow("list") << u"BAL"_s << u"B[AEIOU]L"_s << true;
        QTest::newRow("negated list") << u"BAL"_s << u"B[!AEIOU]L"_s << false;
        // A ! negates only right after [; anywhere else in the list it is a plain character.
        QTest::newRow("bang inside a list is plain") << u"B!L"_s << u"B[A!C]L"_s << true;
        // An unclosed [ is a literal character, and the text must contain it.
        QTest::newRow("unclosed bracket is plain") << u"A[B"_s << u"A[B"_s << true;
        QTest::newRow("unclosed bracket needs itself") << u"AB"_s << u"A[B"_s << false;
        // An extract with no words, whether empty or only blanks, commas and hyphens, matches any
        // text.
        QTest::newRow("empty extract") << u""_s << u""_s << true;
        QTest::newRow("blanks and commas only") << u"Amen"_s << u" , - "_s << true;
        // The first AA is followed by B, so the match must resume at a later position to find AAC.
        QTest::newRow("backtracking") << u"AAB AAC"_s << u"AAC"_s << true;
        QTest::newRow("sharp s kept") << u"straße"_s << u"STRASSE"_s << false;
        // A backtracking matcher tries every way of spreading the words over the line.
        const QString manyWords = QStringList(40, u"A"_s).join(u' ');
        // manyWords is 40 words "A" joined by blanks. The row without B in the text must still
        // finish, answering false, over 200000 letters.
        QTest::newRow("many words over a long line")
            << QString(200000, u'A') << manyWords + u" B"_s << false;
        QTest::newRow("many words over a long line, found")
            << QString(200000, u'A') + u'B' << manyWords + u" B"_s << true;
        QTest::newRow("long word over a long line")
            << QString(200000, u'A') << QString(60, u'A') + u'B' << false;
    }

    void extracts()
    {
        QFETCH(QString, text);
        QFETCH(QString, extract);
        QFETCH(bool, matches);
        // The text comes first and the extract second.
        QCOMPARE(SearchMatch::MatchesExtract(text, extract), matches);
    }

    // Only upper-case letters lose their accents, so the final é stays. The comma and its blank
    // collapse into one blank, the hyphen becomes a blank, Œ becomes OE, the apostrophe stays and
    // the outer blanks are trimmed.
    void foldingLeavesLowerCaseAlone()
    {
        QCOMPARE(SearchMatch::FoldForSearch(u" ÉTÉ, À L'ŒIL-NU é "_s), u"ETE A L'OEIL NU é"_s);
    }

    // The grid emptier runs once for each newly added song. A song already listed, or song 0, adds
    // nothing and does not call it.
    void foundSongs()
    {
        FoundSongs found;
        int emptied = 0;
        found.SetGridsEmptier([&] { ++emptied; });
        found.AddFoundSong(7);
        found.AddFoundSong(3);
        QCOMPARE(emptied, 2);
        found.AddFoundSong(7); // already there: nothing, grids untouched
        found.AddFoundSong(0);
        QCOMPARE(emptied, 2);
        QCOMPARE(found.Songs(), (QList<qint16> { 7, 3 }));

        QStringList column;
        for (int i = 1; i <= 300; ++i)
            column << QString::number(i) + u" (x)"_s;
        column.prepend(u"abc"_s);
        // Each entry gives its leading number. "abc" yields none and is skipped, so entry 1
        // becomes At(0), and the table stops at 250 of the 300 songs.
        found.SetFoundSongsFromList(column);
        QCOMPARE(found.Songs().size(), 250);
        QCOMPARE(found.At(0), qint16(1));
        QCOMPARE(found.At(249), qint16(250));

        found.SetFoundSongsFromList({}); // leaving an empty list empties the table
        QVERIFY(found.Songs().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMatching)
#include "tst_matching.moc"
