// The concordance file and the search by words of the lyrics: what a rebuild writes, what a
// search lists from files written here or elsewhere, and that the index never changes a row.

#include "FixtureDrive.h"
#include "TestFiles.h"
#include "search/ConcordanceBuilder.h"
#include "search/ConcordanceFile.h"
#include "search/SearchMatch.h"
#include "search/TextSearch.h"
#include "session/Session.h"
#include "util/Cp1252.h"
#include "util/NumberText.h"
#include "util/Progress.h"
#include "util/TextFile.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The start of a section header in the text stores; the file name of the song's text follows it,
// for example PRG1.TXT.
const QString kHeader = u"$$\\Oreun\\Kvl-Txt.RVX\\"_s;

class RecordingProgress : public Progress
{
public:
    void Show(int percent) override { shown.append(percent); }
    QList<int> shown;
};

// The author is "Auteur " plus the title, which is the third column the search rows show; series
// letter "S" marks a user song in the rebuild test.
ChantRecord Song(const QString &title, const QString &letter = u"G"_s)
{
    ChantRecord song = FixtureDrive::Song(title, u"Auteur "_s + title);
    song.SeriesLetter = letter;
    return song;
}

QString ConcordancePath(const FixtureDrive &drive)
{
    return drive.TextFolder() + u"/KVL_CCDC.RVX"_s;
}

// Collects each row's grid text (song number, title, author and matching line, separated by tabs),
// the form every expectation uses.
QStringList Rows(Session &session, const QString &extract, Progress &progress = Progress::None())
{
    QStringList rows;
    for (const TextSearchRow &row : session.textSearch.Search(session.database, extract, progress))
        rows.append(row.GridText());
    return rows;
}

// The search as a reading of the file from top to bottom, line by line.
QStringList RowsByReading(Session &session, const QByteArray &file, const QString &extract)
{
    // The reference model the index must agree with. A "$$" line starts a section for the number
    // after it, a non-number gives 0, and only songs 1 to the song count can be listed.
    QStringList rows;
    int song = 0;
    bool listed = false;
    for (const QString &line : TextFile::SplitLines(file)) {
        if (line.startsWith(u"$$"_s)) {
            song = NumberText::ToInt32(NumberText::LeadingValue(line.mid(2))).value_or(0);
            // Reset at each header, so every section lists at most its first matching line, while
            // a song with several sections can be listed several times.
            listed = false;
        } else if (!listed && song >= 1 && song <= session.database.Counts().SongCount
            && SearchMatch::MatchesExtract(line, extract)) {
            listed = true;
            const ChantRecord record = *session.database.ReadSong(song);
            rows.append(NumberText::Plain(song) + u'\t' + record.DisplayTitle() + u'\t'
                + record.Auteur1 + u'\t' + line);
            // Stops at the same row limit as the search, 400 rows.
            if (rows.size() == TextSearch::kMaxRows)
                break;
        }
    }
    return rows;
}

} // namespace

class TestConcordance : public QObject
{
    Q_OBJECT

private slots:
    void rebuildWritesOneSectionPerSong()
    {
        FixtureDrive drive;
        drive.AddSong(Song(u"Charlie"_s)); // 1: loose file with its copyright block
        drive.AddSong(Song(u"Alpha"_s)); // 2: loose file whose " ©" line is lyrics
        drive.AddSong(Song(u"Bravo"_s)); // 3: empty loose file, text in the local store
        drive.AddSong(Song(u"Delta"_s)); // 4: in the local store and the publisher's
        drive.AddSong(Song(u"Echo"_s, u"S"_s)); // 5: user song, read from the user's store only
        drive.WriteText(drive.TextFolder() + u"/PRG1.TXT"_s,
            { u"  Loué soit  "_s, u""_s, u"Dieu"_s, u"© 1990 Quelqu'un"_s, u"Rue X"_s });
        drive.WriteText(drive.TextFolder() + u"/PRG2.TXT"_s, { u" © pas un bloc"_s, u"fin "_s });
        // The empty loose file is deleted by the rebuild (checked below), and its text comes from
        // the local store instead.
        TestFiles::Write(drive.TextFolder() + u"/PRG3.TXT"_s, {});
        // In the local store, the line before any section is ignored and the PRG1 section is
        // passed over because the loose file wins. The PRG99 section and the header without a file
        // name contribute nothing. The PRG4 section keeps its "©" line.
        TestFiles::Write(drive.DataFile(u"KVL-1CPR"_s),
            "ligne sans section\r\n" + Cp1252::encode(kHeader) + "PRG1.TXT\r\nancien\r\n"
                + Cp1252::encode(kHeader) + "PRG3.TXT\r\n  Trois  \r\n" + Cp1252::encode(kHeader)
                + "PRG99.TXT\r\npersonne\r\n$$ sans nom\r\npersonne\r\n" + Cp1252::encode(kHeader)
                + "PRG4.TXT\r\nQuatre\r\n" + Cp1252::encode(u"© 2001 Éditeur"_s) + "\r\n");
        // The publisher's store uses LF line ends. Its PRG4 text loses to the local store's, and
        // its PRS5 section is not read for the user song.
        TestFiles::Write(drive.DataFile(u"KVG-CPR"_s),
            Cp1252::encode(kHeader) + "PRG4.TXT\nQuatre encore\n" + Cp1252::encode(kHeader)
                + "PRS5.TXT\nfaux cinq\n");
        // The user's store uses CR-only line ends, which are read like the others.
        TestFiles::Write(
            drive.DataFile(u"KVL-2CPR"_s), Cp1252::encode(kHeader) + "PRS5.TXT\rCinq\r");
        auto session = drive.Open();

        RecordingProgress progress;
        QVERIFY(ConcordanceBuilder::RebuildConcordance(session->database, progress).Ok());

        // The rebuild always writes CRLF line ends in the single-byte code page, one "$$" header
        // per song number.
        QCOMPARE(TestFiles::Bytes(ConcordancePath(drive)),
            Cp1252::encode(
                u"$$2\r\n© pas un bloc\r\nfin\r\n$$1\r\nLoué soit\r\n\r\nDieu\r\n"
                u"$$3\r\nTrois\r\n$$4\r\nQuatre\r\n© 2001 Éditeur\r\n$$5\r\nCinq\r\n"_s));
        QVERIFY(!QFile::exists(drive.TextFolder() + u"/PRG3.TXT"_s));
        // The bar ends back at 0, and every value shown lies between 0 and 100.
        QCOMPARE(progress.shown.last(), 0);
        for (int percent : progress.shown)
            QVERIFY(percent >= 0 && percent <= 100);
        QCOMPARE(ConcordanceFile::StateOf(session->folders), ConcordanceFile::State::Built);
        // The freshly written file is searched at once, and the uppercase, accented extract finds
        // the mixed-case line.
        QCOMPARE(Rows(*session, u"ÉDITEUR"_s),
            QStringList { u"4\tDelta\tAuteur Delta\t© 2001 Éditeur"_s });
    }

    void failedRebuildKeepsTheOldFile()
    {
        FixtureDrive drive;
        drive.AddSong(Song(u"Un"_s));
        drive.WriteText(drive.TextFolder() + u"/PRG1.TXT"_s, { u"nouveau"_s });
        TestFiles::Write(ConcordancePath(drive), "$$1\r\nancien\r\n");
        auto session = drive.Open();

        ConcordanceBuilder builder(session->database, Progress::None());
        // A write hook that reports failure; the rebuild must then fail, name the file, and leave
        // the old file untouched.
        builder.writeFile = [](const QString &, const QByteArray &) { return false; };
        const FileResult result = builder.Run();

        QVERIFY(!result.Ok());
        QVERIFY(result.Message().contains(u"KVL_CCDC.RVX"_s));
        QCOMPARE(TestFiles::Bytes(ConcordancePath(drive)), "$$1\r\nancien\r\n");
    }

    void noSongsNoDivision()
    {
        FixtureDrive drive;
        auto session = drive.Open();
        RecordingProgress progress;
        QVERIFY(ConcordanceBuilder::RebuildConcordance(session->database, progress).Ok());
        // With no songs, the rebuild writes an empty file.
        QCOMPARE(TestFiles::Bytes(ConcordancePath(drive)), QByteArray());
        TestFiles::Write(ConcordancePath(drive), "$$1\r\npaix\r\n");
        // Song 1 does not exist, so nothing is listed, and the bar shows only 0 rather than a
        // percent of a zero song count.
        QCOMPARE(Rows(*session, u"PAIX"_s, progress), QStringList());
        QCOMPARE(progress.shown, QList<int> { 0 });
    }

    void searchRows_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("extract");
        QTest::addColumn<QStringList>("rows");
        const auto row = [](int song, const QString &line) {
            const QString title = QStringList { u"Un"_s, u"Deux"_s, u"Trois"_s }[song - 1];
            return NumberText::Plain(song) + u'\t' + title + u"\tAuteur "_s + title + u'\t' + line;
        };

        // An extract must match within one line; words split across two lines give no row.
        QTest::newRow("words on two lines")
            << QByteArray("$$1\r\nJESUS MON\r\nROI\r\n") << u"JESUS ROI"_s << QStringList();
        // The extract's words must appear in order within the line, with accents folded, so "Jésus
        // ... roi" matches JESUS ROI.
        QTest::newRow("words in order")
            << QByteArray("$$1\r\nRoi, J\xe9sus mon roi\r\n") << u"JESUS ROI"_s
            << QStringList { row(1, u"Roi, Jésus mon roi"_s) };
        QTest::newRow("first matching line") << QByteArray("$$1\r\nciel\r\nla paix\r\npaix\r\n")
                                             << u"PAIX"_s << QStringList { row(1, u"la paix"_s) };
        // Lines before the first header belong to no song.
        QTest::newRow("lines before the first header") << QByteArray(
            "paix\r\n$$2\r\npaix\r\n") << u"PAIX"_s << QStringList { row(2, u"paix"_s) };
        // Headers that are not a number, or are 0, past the three songs or negative, are all
        // skipped; only the $$3 section is listed.
        QTest::newRow("headers naming no song")
            << QByteArray("$$abc\r\npaix\r\n$$0\r\npaix\r\n$$99999\r\npaix\r\n$$4\r\npaix\r\n"
                          "$$-1\r\npaix\r\n$$3\r\npaix\r\n")
            << u"PAIX"_s << QStringList { row(3, u"paix"_s) };
        QTest::newRow("two sections of one song")
            << QByteArray("$$1\r\npaix\r\n$$2\r\nrien\r\n$$1\r\nla paix\r\n") << u"PAIX"_s
            << QStringList { row(1, u"paix"_s), row(1, u"la paix"_s) };
        // The length is given because the embedded zero byte would otherwise end the literal
        // early.
        QTest::newRow("binary bytes")
            << QByteArray("$$1\r\n\x00\x81\xff paix\r\n", 15) << u"PAIX"_s
            << QStringList { row(1, Cp1252::decode(QByteArray("\x00\x81\xff paix", 8))) };
        // LF, CR and CRLF all end a line, and a last line without an ending is still read.
        QTest::newRow("LF, CR and no last line end")
            << QByteArray("$$1\npaix\n$$2\rpaix\r$$3\r\npaix") << u"PAIX"_s
            << QStringList { row(1, u"paix"_s), row(2, u"paix"_s), row(3, u"paix"_s) };
        // An empty extract matches the first line of each section, even an empty one; section 2
        // has no lines, so it lists nothing.
        QTest::newRow("empty extract: first line, empty or not")
            << QByteArray("$$1\r\n\r\npaix\r\n$$2\r\n$$3\r\nciel\r\n") << u""_s
            << QStringList { row(1, u""_s), row(3, u"ciel"_s) };
        // An unclosed bracket is matched as a literal character.
        QTest::newRow("unclosed bracket") << QByteArray("$$1\r\n[paix]\r\n$$2\r\npaix\r\n")
                                          << u"[PAIX"_s << QStringList { row(1, u"[paix]"_s) };
        // A bracket range and "#" for a digit: "piax" fails the range, and "PAIX" has no number
        // after it, so only song 2 is listed.
        QTest::newRow("wildcards") << QByteArray("$$1\r\npiax\r\n$$2\r\npaix 12\r\n$$3\r\nPAIX\r\n")
                                   << u"P[A-C]IX #"_s << QStringList { row(2, u"paix 12"_s) };
        // Hyphens and commas separate words just as blanks do.
        QTest::newRow("hyphen and comma")
            << QByteArray("$$1\r\nSaint-Esprit, viens\r\n") << u"SAINT ESPRIT VIENS"_s
            << QStringList { row(1, u"Saint-Esprit, viens"_s) };
        // These code-page bytes read as "cœur élevé", which matches the folded extract COEUR
        // ELEVE.
        QTest::newRow("accent folded")
            << QByteArray("$$1\r\nc\x9c"
                          "ur \xe9lev\xe9\r\n")
            << u"COEUR ELEVE"_s << QStringList { row(1, u"cœur élevé"_s) };
        // A character the code page cannot hold matches nothing.
        QTest::newRow("character outside the code page")
            << QByteArray("$$1\r\npaix\r\n") << u"PA\u4e00X"_s << QStringList();
    }

    void searchRows()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, extract);
        QFETCH(QStringList, rows);
        FixtureDrive drive;
        for (const QString &title : { u"Un"_s, u"Deux"_s, u"Trois"_s })
            drive.AddSong(Song(title));
        TestFiles::Write(ConcordancePath(drive), file);
        auto session = drive.Open();
        // Each row set is checked against both the indexed search and the line-by-line model.
        QCOMPARE(Rows(*session, extract), rows);
        QCOMPARE(RowsByReading(*session, file, extract), rows);
    }

    void indexAgreesWithReadingEveryLine_data()
    {
        QTest::addColumn<QString>("extract");
        for (const QString &extract :
            { u"PAIX"_s, u"AIX"_s, u"GLOIRE AMOUR"_s, u"COEUR"_s, u"CŒUR"_s, u"É"_s, u"E"_s,
                u"P?IX"_s, u"#"_s, u"[L-P]AIX"_s, u"[!G]LOIRE"_s, u"SAINT-ESPRIT"_s, u"L'AMOUR"_s,
                u"[GLOIRE"_s, u"ABSENT"_s, u"ROI, JÉSUS"_s, u"1"_s, u"?"_s, u""_s })
            QTest::newRow(extract.toUtf8().constData()) << extract;
    }

    void indexAgreesWithReadingEveryLine()
    {
        QFETCH(QString, extract);
        const QStringList words { u"paix"_s, u"Gloire"_s, u"l'amour"_s, u"cœur"_s,
            u"Saint-Esprit"_s, u"roi,"_s, u"Jésus"_s, u"élève"_s, u"1"_s, u"mer"_s, u"  "_s,
            u"palx"_s };
        FixtureDrive drive;
        for (int n = 1; n <= 430; ++n)
            drive.AddSong(Song(u"Chant "_s + NumberText::Plain(n)));
        // 450 sections, the last ones naming no song, with lines drawn from the words.
        QStringList lines;
        // A fixed seed, so every run builds the same file.
        quint32 seed = 7;
        const auto next = [&seed](int bound) {
            // A linear congruential step; the low bits of such a generator cycle quickly, so the
            // next line takes higher bits before reducing by the bound.
            seed = seed * 1664525u + 1013904223u;
            return int((seed >> 8) % quint32(bound));
        };
        for (int s = 1; s <= 450; ++s) {
            // Every seventh section names song s / 2, so some songs have several sections; for
            // example, s = 14 names song 7. Sections past 430 that are not multiples of seven name
            // no song.
            lines.append(u"$$"_s + NumberText::Plain(s % 7 == 0 ? s / 2 : s));
            // Zero to five lines per section and zero to four words per line, so empty sections
            // and empty lines occur.
            for (int l = next(6); l > 0; --l) {
                QStringList line;
                for (int w = next(5); w > 0; --w)
                    line.append(words[next(words.size())]);
                lines.append(line.join(u' '));
            }
        }
        const QByteArray file = TextFile::JoinLines(lines);
        TestFiles::Write(ConcordancePath(drive), file);
        auto session = drive.Open();
        QCOMPARE(Rows(*session, extract), RowsByReading(*session, file, extract));
    }

    // Lines far apart (their distances take several bytes in the index), words longer than the
    // index reads at a time, one word written several ways, and a last word at the very end of
    // the file.
    void farLinesAndLongWords_data()
    {
        QTest::addColumn<QString>("extract");
        QTest::addColumn<int>("rowCount");
        QTest::newRow("far lines") << u"PAIX"_s << 9;
        QTest::newRow("long word") << u"ANTICONSTITUTIONNELLEMENT"_s << 3;
        QTest::newRow("part of a long word") << u"CONSTITUTION"_s << 3;
        QTest::newRow("very long word") << QString(300, u'M') << 1;
        QTest::newRow("last bytes of the file") << u"FINAL"_s << 1;
        QTest::newRow("last word whole") << u"LEFINAL"_s << 1;
    }

    void farLinesAndLongWords()
    {
        QFETCH(QString, extract);
        QFETCH(int, rowCount);
        FixtureDrive drive;
        for (const QString &title : { u"Un"_s, u"Deux"_s, u"Trois"_s })
            drive.AddSong(Song(title));
        QStringList lines;
        const auto section = [&lines](int song, int filler, const QString &line) {
            lines.append(u"$$"_s + NumberText::Plain(song));
            for (int i = 0; i < filler; ++i)
                lines.append(u"ciel bleu"_s);
            lines.append(line);
        };
        // The song number is filler % 3 + 1; for example, 17000 gives 3 and 70000 gives 2. These
        // eight "la paix" lines, together with "Paix, PAIX", make the nine rows expected for PAIX.
        for (const int filler : { 0, 0, 1, 130, 17000, 2, 70000, 0 })
            section(filler % 3 + 1, filler, u"la paix"_s);
        // Two matches on one line still give one row.
        section(2, 0, u"Paix, PAIX"_s);
        section(1, 300, u"l'anticonstitutionnellement"_s);
        section(3, 20000, u"Anticonstitutionnellement dit"_s);
        section(2, 0, u"ANTICONSTITUTIONNELLEMENT"_s);
        section(1, 5, QString(300, u'm'));
        section(3, 0, u"lefinal"_s);
        // Dropping the last two bytes removes the final line end, so "lefinal" finishes at the
        // very end of the file; FINAL matches its tail and LEFINAL the whole word.
        const QByteArray file = TextFile::JoinLines(lines).chopped(2);
        TestFiles::Write(ConcordancePath(drive), file);
        auto session = drive.Open();
        const QStringList rows = Rows(*session, extract);
        QCOMPARE(rows, RowsByReading(*session, file, extract));
        QCOMPARE(rows.size(), rowCount);
    }

    void searchStopsAt400RowsAndReadsAChangedFileAgain()
    {
        FixtureDrive drive;
        for (int n = 1; n <= 500; ++n)
            drive.AddSong(Song(u"Chant "_s + NumberText::Plain(n)));
        QByteArray file;
        for (int n = 1; n <= 500; ++n)
            file += "$$" + QByteArray::number(n) + "\r\npaix\r\n";
        TestFiles::Write(ConcordancePath(drive), file);
        auto session = drive.Open();
        RecordingProgress progress;
        const QStringList rows = Rows(*session, u"PAIX"_s, progress);
        // The search stops at 400 rows, although all 500 songs match.
        QCOMPARE(rows.size(), 400);
        QVERIFY(rows.last().startsWith(u"400\t"_s));
        // The bar stops where the search stopped: 400 of 500 sections is 80 percent.
        QCOMPARE(progress.shown, QList<int> { 80 });

        // The file changes while the session stays open, and the next search reads the new
        // contents.
        TestFiles::Write(ConcordancePath(drive), "$$7\r\npaix ici\r\n");
        QCOMPARE(
            Rows(*session, u"PAIX"_s), QStringList { u"7\tChant 7\tAuteur Chant 7\tpaix ici"_s });
        // Once the file is removed, the search lists nothing and the file is reported as missing.
        QFile::remove(ConcordancePath(drive));
        QCOMPARE(Rows(*session, u"PAIX"_s), QStringList());
        QCOMPARE(ConcordanceFile::StateOf(session->folders), ConcordanceFile::State::Missing);
    }
};

QTEST_GUILESS_MAIN(TestConcordance)
#include "tst_concordance.moc"
