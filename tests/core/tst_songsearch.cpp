// The title and author searches and the rows of the found-songs windows.

#include "FixtureDrive.h"
#include "search/FoundSongRows.h"
#include "search/SearchMatch.h"
#include "search/SongSearch.h"
#include "session/Session.h"
#include "util/Progress.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Titles t3 and t4 are the translated titles; both authors are always set, so rows show which
// author was matched.
ChantRecord Titled(const QString &t1, const QString &t2, const QString &t3, const QString &t4)
{
    ChantRecord song = FixtureDrive::Song(t1, u"Auteur un"_s);
    song.Titre2 = t2;
    song.Titre1Trdn = t3;
    song.Titre2Trdn = t4;
    song.Auteur2 = u"Auteur deux"_s;
    return song;
}

// Reduces rows to their tab-separated text, so a whole result compares as one list.
QStringList Texts(const std::vector<SearchRow> &rows)
{
    QStringList texts;
    for (const SearchRow &row : rows)
        texts.append(row.Text());
    return texts;
}

// Keeps every percentage in the order shown, so tests can check the last one and the range.
class Recorder : public Progress
{
public:
    void Show(int percent) override { shown.append(percent); }
    QList<int> shown;
};

} // namespace

class TestSongSearch : public QObject
{
    Q_OBJECT

private slots:
    // A title row is: song number, tab, matching titles joined by " / ", tab, author 1. Translated
    // titles come first, title 2 before title 1. "grace" matches "Grâce", so case and accents
    // don't count.
    void titleRows_data()
    {
        QTest::addColumn<QString>("extract");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("four titles, translated first, 2 before 1")
            << u"grace"_s
            << QStringList { u"1\tGrâce quatre / Grâce trois / Grâce deux / Grâce un"
                             u"\tAuteur un"_s };
        QTest::newRow("only the matching titles")
            << u"TROIS"_s << QStringList { u"1\tGrâce trois\tAuteur un"_s };
        // Blank titles are never part of a row, even for an extract that matches anything.
        QTest::newRow("blank titles left out")
            << u" - "_s
            << QStringList { u"1\tGrâce quatre / Grâce trois / Grâce deux / Grâce un\tAuteur un"_s,
                   u"2\tSeul\tAuteur un"_s };
        // Nothing matches, so there are no rows.
        QTest::newRow("nothing") << u"ABSENT"_s << QStringList {};
    }

    void titleRows()
    {
        QFETCH(QString, extract);
        QFETCH(QStringList, rows);
        FixtureDrive drive;
        drive.AddSong(Titled(u"Grâce un"_s, u"Grâce deux"_s, u"Grâce trois"_s, u"Grâce quatre"_s));
        drive.AddSong(FixtureDrive::Song(u"Seul"_s, u"Auteur un"_s));
        auto s = drive.Open();
        QCOMPARE(Texts(SongSearch::ByTitle(s->songFields, s->database, extract, Progress::None())),
            rows);
    }

    // An author row shows the matching authors joined by " / ". Its title is translated title 1
    // when set, otherwise title 1.
    void authorRows_data()
    {
        QTest::addColumn<QString>("extract");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("author 2 alone") << u"DEUX"_s << QStringList { u"1\tTrois\tAuteur deux"_s };
        QTest::newRow("both authors")
            << u"AUTEUR"_s
            << QStringList { u"1\tTrois\tAuteur un / Auteur deux"_s, u"2\tSeul\tAuteur un"_s };
        QTest::newRow("display title is title 1 without a translation")
            << u"UN"_s << QStringList { u"1\tTrois\tAuteur un"_s, u"2\tSeul\tAuteur un"_s };
    }

    void authorRows()
    {
        QFETCH(QString, extract);
        QFETCH(QStringList, rows);
        FixtureDrive drive;
        drive.AddSong(Titled(u"Un"_s, {}, u"Trois"_s, {}));
        drive.AddSong(FixtureDrive::Song(u"Seul"_s, u"Auteur un"_s));
        auto s = drive.Open();
        QCOMPARE(Texts(SongSearch::ByAuthor(s->songFields, s->database, extract, Progress::None())),
            rows);
    }

    // The search stops at 250 rows in record order: songs after them are not examined, however
    // they would sort.
    void capsBeforeSorting()
    {
        FixtureDrive drive;
        // Songs 251 to 260 are titled "AAA" and would sort before every "ZZZ" title, yet none of
        // them may appear.
        for (int i = 1; i <= 260; ++i)
            drive.AddSong(FixtureDrive::Song(i > 250 ? u"AAA %1"_s.arg(i) : u"ZZZ %1"_s.arg(i)));
        auto s = drive.Open();
        Recorder progress;
        const auto rows = SongSearch::ByTitle(s->songFields, s->database, u""_s, progress);
        QCOMPARE(int(rows.size()), 250);
        QCOMPARE(rows.front().song, 1);
        QCOMPARE(rows.back().song, 250);
        // Progress stops where the search stopped: 250 * 100 / 260 is 96, not 100.
        QCOMPARE(progress.shown.last(), 250 * 100 / 260);
    }

    // The search looks for the extract's longest plain run first: the rows must be exactly those
    // of trying the rule on every title, wildcards included.
    void sameRowsAsTheRuleOnEveryTitle_data()
    {
        QTest::addColumn<QString>("extract");
        for (const char *extract :
            { "JESUS ROI", "ROI JESUS", "R?I", "PSAUME #3", "B[AEIOU]L", "B[!AEIOU]L", "A[B",
                "SAINT-ESPRIT", "COEUR", "E", "?", "", "[A-C]", "OI N", "\nROI" })
            QTest::addRow("[%s]", QByteArray(extract).replace('\n', "\\n").constData())
                << QString::fromUtf8(extract);
    }

    // Each song takes title 2 from the title three further on and, for every third song, a
    // translated title from the one five further on. The titles therefore overlap in many ways for
    // each extract.
    void sameRowsAsTheRuleOnEveryTitle()
    {
        QFETCH(QString, extract);
        const QStringList titles = { u"Jésus, mon Roi"_s, u"Roi Jésus"_s, u"Psaume 23"_s,
            u"Psaume A3"_s, u"Bal"_s, u"Bol du roi"_s, u"A[B"_s, u"Saint Esprit"_s,
            u"Saintesprit"_s, u"Cœur"_s, u"Coeur joie"_s, u"Rien"_s, u"ROI"_s, u"OI"_s };
        FixtureDrive drive;
        for (int i = 0; i < titles.size(); ++i)
            drive.AddSong(Titled(titles[i], titles[(i + 3) % titles.size()],
                i % 3 ? QString() : titles[(i + 5) % titles.size()], {}));
        auto s = drive.Open();
        QList<int> expected;
        // Songs are checked in number order, so the comparison also requires the search rows in
        // that order.
        for (int song = 1; song <= titles.size(); ++song) {
            const ChantRecord r = *s->database.ReadSong(song);
            for (const QString &title : { r.Titre1, r.Titre2, r.Titre1Trdn, r.Titre2Trdn }) {
                // Empty titles are skipped before the rule, as they are in the search.
                if (!title.isEmpty() && SearchMatch::MatchesExtract(title, extract)) {
                    expected.append(song);
                    break;
                }
            }
        }
        QList<int> found;
        for (const SearchRow &row :
            SongSearch::ByTitle(s->songFields, s->database, extract, Progress::None()))
            found.append(row.song);
        QCOMPARE(found, expected);
    }

    // A song written through the database, or a song file replaced behind its back, is
    // searched as it is now.
    void changedSongsAreSearchedAnew()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Ancien"_s));
        auto s = drive.Open();
        const auto search = [&s](const QString &extract) {
            return int(
                SongSearch::ByTitle(s->songFields, s->database, extract, Progress::None()).size());
        };
        QCOMPARE(search(u"ANCIEN"_s), 1);
        // Rewriting song 1 must remove its old title from what the search sees.
        QVERIFY(s->database.WriteSong(1, FixtureDrive::Song(u"Nouveau"_s)));
        QCOMPARE(search(u"ANCIEN"_s), 0);
        QCOMPARE(search(u"NOUVEAU"_s), 1);
        // Writing song 2, one past the last song, adds a song that the next search finds.
        QVERIFY(s->database.WriteSong(2, FixtureDrive::Song(u"Second"_s)));
        QCOMPARE(search(u"SECOND"_s), 1);
        // The folder is left before its data file is replaced and then opened again. The new
        // file's only song, "Autre", is now song 1.
        s->LeaveFolder();
        QVERIFY(QFile::remove(drive.DataFile(u"KVL-CHT"_s)));
        drive.AddSong(FixtureDrive::Song(u"Autre"_s));
        s->OpenFolder();
        QCOMPARE(search(u"NOUVEAU"_s), 0);
        QCOMPARE(search(u"AUTRE"_s), 1);
    }

    void noSongs()
    {
        FixtureDrive drive;
        auto s = drive.Open();
        Recorder progress;
        // With no songs there is nothing to search, and no progress is shown at all.
        QVERIFY(SongSearch::ByAuthor(s->songFields, s->database, u""_s, progress).empty());
        QVERIFY(progress.shown.isEmpty());
    }

    void progressEndsAt100()
    {
        FixtureDrive drive;
        for (int i = 1; i <= 7; ++i)
            drive.AddSong(FixtureDrive::Song(u"Chant %1"_s.arg(i)));
        auto s = drive.Open();
        Recorder progress;
        SongSearch::ByTitle(s->songFields, s->database, u"CHANT 3"_s, progress);
        QVERIFY(!progress.shown.isEmpty());
        // Even when only one song of seven matches, the last percentage is 100.
        QCOMPARE(progress.shown.last(), 100);
        for (int percent : progress.shown)
            QVERIFY(percent >= 0 && percent <= 100);
    }

    void foundSongRows()
    {
        FixtureDrive drive;
        drive.AddSong(Titled(u"Un"_s, u"Deux"_s, u"Trois"_s, u"Quatre"_s));
        drive.AddSong(Titled(u"Un"_s, u"Deux"_s, {}, {}));
        drive.AddSong(Titled(u"Un"_s, {}, u"Trois"_s, {}));
        drive.AddSong(Titled(u"Seul"_s, {}, {}, {}));
        auto s = drive.Open();
        FoundSongs found;
        // Found songs keep the order they were added in; song 9 doesn't exist and gives no row.
        for (int song : { 4, 1, 9, 2, 3 })
            found.AddFoundSong(song);
        // List rows are: number, translated titles joined by " / " when any are set and otherwise
        // titles 1 and 2, author 1, and title 1.
        QCOMPARE(Texts(FoundSongRows::ListRows(s->database, found)),
            QStringList({ u"4\tSeul\tAuteur un\tSeul"_s, u"1\tTrois / Quatre\tAuteur un\tUn"_s,
                u"2\tUn / Deux\tAuteur un\tUn"_s, u"3\tTrois\tAuteur un\tUn"_s }));
        const auto printRows = FoundSongRows::PrintRows(s->database, found);
        QCOMPARE(int(printRows.size()), 4);
        // In a print row the number is the second cell and the title starts the first.
        QCOMPARE(printRows[0].cells.value(1), u"4"_s);
        QVERIFY(printRows[0].cells.value(0).startsWith(u"Seul"_s));
    }
};

QTEST_GUILESS_MAIN(TestSongSearch)
#include "tst_songsearch.moc"
