// The copyright search (administrators by name, songs under a copyright) and the listings by
// title and by key, page by page from a prefix.

#include "FixtureDrive.h"
#include "search/CopyrightSearch.h"
#include "search/SongListing.h"
#include "session/Session.h"
#include "util/Progress.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Records each percentage passed to Show, in order, so tests can check how far progress went and
// in what steps.
class RecordingProgress : public Progress
{
public:
    void Show(int percent) override { shown.append(percent); }
    QList<int> shown;
};

AdminRecord Admin(const QString &code, const QString &name, int by = 0)
{
    AdminRecord r;
    r.AdminCode = code;
    r.AdminName = name;
    r.AdministeredBy = qint16(by);
    return r;
}

// Builds a song held by the given author and translation administrators, by record number, where 0
// means none.
ChantRecord Held(const QString &title, int author, int translation = 0)
{
    ChantRecord song = FixtureDrive::Song(title);
    song.CopyrightAdmin = qint16(author);
    song.TranslationAdmin = qint16(translation);
    return song;
}

// Writes each number as 16 bits, low byte first, so 9999 (0x270F) gives 0F 27 and -1 gives FF FF.
QByteArray Numbers(std::initializer_list<int> numbers)
{
    QByteArray bytes;
    for (int n : numbers)
        bytes.append(char(n & 0xFF)).append(char((n >> 8) & 0xFF));
    return bytes;
}

// Truncates the file first, so shorter content leaves no trailing bytes behind.
void Overwrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The first cell of each row, or the cell that holds the song number.
QStringList Cells(const QStringList &rows, int column)
{
    QStringList cells;
    for (const QString &row : rows)
        cells.append(row.section(u'\t', column, column));
    return cells;
}

} // namespace

class TestListings : public QObject
{
    Q_OBJECT

private slots:
    void administratorsByName_data()
    {
        QTest::addColumn<QString>("extract");
        QTest::addColumn<QStringList>("rows");
        // BETA matches its own name, and FOREIGN and ALSO match through "/Beta Music" because they
        // name it as their administrator; the rows stay in record order.
        QTest::newRow("a linked administrator's name finds the ones it represents")
            << u"beta"_s
            << QStringList { u"FOREIGN\tForeign Songs/Beta Music"_s, u"BETA\tBeta Music"_s,
                   u"ALSO\tAlso Foreign/Beta Music"_s };
        // Both words must appear in that order, ignoring case, so BETA, which has no FOREIGN, is
        // left out.
        QTest::newRow("words in order, folded")
            << u"FOREIGN, MUSIC"_s
            << QStringList { u"FOREIGN\tForeign Songs/Beta Music"_s,
                   u"ALSO\tAlso Foreign/Beta Music"_s };
        // With no extract every administrator is listed; PERDU has no code in the short code file
        // and points at administrator 999, which does not exist, so its row reads "\tPerdu/".
        QTest::newRow("everyone, in number order")
            << QString()
            << QStringList { u"FOREIGN\tForeign Songs/Beta Music"_s, u"BETA\tBeta Music"_s,
                   u"ALSO\tAlso Foreign/Beta Music"_s, u"\tPerdu/"_s };
        // The slash after a missing administrator is part of the name that gets searched.
        QTest::newRow("a link beyond the file adds an empty name")
            << u"PERDU/"_s << QStringList { u"\tPerdu/"_s };
        QTest::newRow("nobody") << u"ZZZ"_s << QStringList {};
    }

    void administratorsByName()
    {
        QFETCH(QString, extract);
        FixtureDrive drive;
        drive.AddAdministrator(Admin(u"FOREIGN"_s, u"Foreign Songs"_s, 2));
        drive.AddAdministrator(Admin(u"BETA"_s, u"Beta Music"_s));
        drive.AddAdministrator(Admin(u"ALSO"_s, u"Also Foreign"_s, 2));
        drive.AddAdministrator(Admin(u"PERDU"_s, u"Perdu"_s, 999));
        auto session = drive.Open();
        // The code file left short: the last administrator has no code to show.
        Overwrite(drive.DataFile(u"KVG-CADM"_s), "FOREIGN BETA    ALSO    ");
        QStringList rows;
        RecordingProgress progress;
        for (const AdministratorRow &row :
            CopyrightSearch::FindAdministrators(session->database, extract, progress))
            rows.append(row.RowText());
        QTEST(rows, "rows");
        // Progress moves one step per administrator, 100 / 4 = 25 each, whether or not any row
        // matches.
        QCOMPARE(progress.shown, (QList<int> { 25, 50, 75, 100 }));
    }

    void administratorsStopAt250()
    {
        FixtureDrive drive;
        for (int i = 1; i <= 260; ++i)
            drive.AddAdministrator(Admin(u"C%1"_s.arg(i), u"Nom %1"_s.arg(i)));
        auto session = drive.Open();
        const auto rows
            = CopyrightSearch::FindAdministrators(session->database, u"NOM"_s, Progress::None());
        QCOMPARE(rows.size(), size_t(250));
        // The rows stop at 250, and they are the first 250 in record order.
        QCOMPARE(rows.back().code, u"C250"_s);
    }

    void songsUnderACopyright_data()
    {
        QTest::addColumn<int>("administrator");
        QTest::addColumn<bool>("translation");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("author") << 1 << false << QStringList { u"1"_s, u"3"_s };
        QTest::newRow("translation") << 1 << true << QStringList { u"2"_s, u"3"_s };
        // Administrator 2 has the same code as 1 but is another record, so the search matches the
        // record number and not the code.
        QTest::newRow("the same code, the other record") << 2 << false << QStringList { u"2"_s };
        // Songs without a translation hold 0 there: no administrator is not their holder.
        QTest::newRow("no administrator") << 0 << true << QStringList {};
        // Song 4 holds administrator 7, which the file does not contain, so nothing is listed for
        // it, and nothing is listed for a negative number either.
        QTest::newRow("beyond the file") << 7 << false << QStringList {};
        QTest::newRow("negative") << -1 << false << QStringList {};
    }

    void songsUnderACopyright()
    {
        QFETCH(int, administrator);
        QFETCH(bool, translation);
        FixtureDrive drive;
        drive.AddAdministrator(Admin(u"ALPHA"_s, u"Alpha"_s));
        drive.AddAdministrator(Admin(u"ALPHA"_s, u"Alpha bis"_s));
        drive.AddSong(Held(u"Un"_s, 1));
        drive.AddSong(Held(u"Deux"_s, 2, 1));
        drive.AddSong(Held(u"Trois"_s, 1, 1)); // both copyrights held by one administrator
        drive.AddSong(Held(u"Perdu"_s, 7, 7)); // an administrator the file does not hold
        auto session = drive.Open();
        const QStringList rows = CopyrightSearch::SongsUnder(session->database, administrator,
            translation ? CopyrightSearch::Holder::Translation : CopyrightSearch::Holder::Author,
            Progress::None());
        // Rows read title, then number, so the song number is in column 1.
        QTEST(Cells(rows, 1), "numbers");
    }

    void songsUnderACopyrightStopAt400()
    {
        FixtureDrive drive;
        drive.AddAdministrator(Admin(u"A"_s, u"A"_s));
        for (int i = 1; i <= 410; ++i)
            drive.AddSong(Held(u"Chant %1"_s.arg(i), 1));
        auto session = drive.Open();
        const QStringList rows = CopyrightSearch::SongsUnder(
            session->database, 1, CopyrightSearch::Holder::Author, Progress::None());
        QCOMPARE(rows.size(), 400);
        // The rows stop at 400, and the last one is song 400 in record order.
        QCOMPARE(rows.last(), u"Chant 400\t400"_s);
    }

    void thousandSongsInPagesOf400()
    {
        FixtureDrive drive;
        // Padding the numbers to four digits makes the title order the same as the number order.
        for (int i = 1; i <= 1000; ++i)
            drive.AddSong(FixtureDrive::Song(u"Chant %1"_s.arg(i, 4, 10, QChar(u'0'))));
        auto session = drive.Open();
        Database &db = session->database;
        const auto order = SongListing::Order::Titles;
        RecordingProgress progress;
        const SongListing::Page first = SongListing::PageOf(db, order, QString(), 1, progress);
        QCOMPARE(first.rows.size(), 400);
        QVERIFY(first.full);
        // The page is full at 400 rows, and next points at the first song not shown.
        QCOMPARE(first.next, 401);
        // lastValue is the last title index line shown, padded to 65 characters.
        QCOMPARE(first.lastValue, u"Chant 0400"_s.leftJustified(65));
        // Progress after the first page is 400 / 1000 songs = 40.
        QCOMPARE(progress.shown.last(), 40);
        // List resumes at next without a prefix, so the pages follow on with no gap and no
        // overlap.
        const SongListing::Page second = SongListing::List(db, order, first.next, progress);
        QCOMPARE(second.rows.first(), u"401\tChant 0401\t\tChant 0401"_s);
        QCOMPARE(second.rows.size(), 400);
        const SongListing::Page third = SongListing::List(db, order, second.next, progress);
        QCOMPARE(third.rows.size(), 200);
        QVERIFY(!third.full);
        // The third page holds the last 200 rows and is not full, and next is one past the last
        // song.
        QCOMPARE(third.next, 1001);
        QCOMPARE(progress.shown.last(), 100);
        for (int k : { 1, 2, 3, 4 }) {
            const int expected[] = { 400, 400, 200, 0 };
            // Page k of the whole index holds 400, 400, 200 and then 0 rows.
            QCOMPARE(SongListing::PageOf(db, order, QString(), k, Progress::None()).rows.size(),
                expected[k - 1]);
        }
    }

    void listingStartsAtTheFirstValueNotBelowThePrefix_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("numbers");
        const int titles = int(SongListing::Order::Titles);
        const int keys = int(SongListing::Order::Keys);
        // In title order, 3 Amen, 4 Bravo, 1 Bénis, 2 Chantez and 5 Zachée are compared by code
        // point, so é (U+00E9) sorts above r and places Bravo before Bénis.
        QTest::newRow("empty prefix: the whole index")
            << titles << QString() << QStringList { u"3"_s, u"4"_s, u"1"_s, u"2"_s, u"5"_s };
        QTest::newRow("no title begins with it: from the next one on")
            << titles << u"BA"_s << QStringList { u"4"_s, u"1"_s, u"2"_s, u"5"_s };
        // s is below é, so Bénis is the first title not below "Bs".
        QTest::newRow("code points: accented letters after small ones")
            << titles << u"Bs"_s << QStringList { u"1"_s, u"2"_s, u"5"_s };
        QTest::newRow("beyond every title") << titles << u"ÿ"_s << QStringList {};
        // SOL MAJEUR sorts after SOL MINEUR in the key order (sorted on "SOL M" and the title):
        // it is listed all the same.
        QTest::newRow("keys alike in five characters")
            << keys << u"RE"_s << QStringList { u"1"_s, u"2"_s, u"5"_s };
        QTest::newRow("the key upper-cased")
            << keys << u"SOL MI"_s << QStringList { u"2"_s, u"5"_s };
        // With the trailing blank, RE itself sorts below the prefix, so song 1 is skipped.
        QTest::newRow("a blank after the key")
            << keys << u"RE "_s << QStringList { u"2"_s, u"5"_s };
    }

    void listingStartsAtTheFirstValueNotBelowThePrefix()
    {
        QFETCH(int, order);
        QFETCH(QString, prefix);
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Bénis"_s, u"Anonyme"_s, u"RE"_s)); // 1
        drive.AddSong(FixtureDrive::Song(u"Chantez"_s, {}, u"sol mineur"_s)); // 2
        drive.AddSong(FixtureDrive::Song(u"Amen"_s, u"Bach"_s, u"DO"_s)); // 3
        drive.AddSong(FixtureDrive::Song(u"Bravo"_s, {}, u"MI"_s)); // 4
        drive.AddSong(FixtureDrive::Song(u"Zachée"_s, {}, u"SOL MAJEUR"_s)); // 5
        auto session = drive.Open();
        Database &db = session->database;
        const auto listing = SongListing::Order(order);
        const SongListing::Page page
            = SongListing::PageOf(db, listing, prefix, 1, Progress::None());
        // Rows in key order start with the key, which moves the number to column 1.
        const int numberColumn = listing == SongListing::Order::Titles ? 0 : 1;
        QTEST(Cells(page.rows, numberColumn), "numbers");
    }

    void rowsAndShownValues()
    {
        FixtureDrive drive;
        // Both songs share a title, author and key, and only the second one gets a translated
        // title.
        ChantRecord song = FixtureDrive::Song(u"Stille Nacht"_s, u"Mohr"_s, u"sib majeur"_s);
        song.Titre2 = u"Holy night"_s;
        song.Tempo = u"Lent"_s;
        drive.AddSong(song);
        song.Titre1Trdn = u"Douce nuit"_s;
        drive.AddSong(song);
        auto session = drive.Open();
        Database &db = session->database;
        const SongListing::Page titles
            = SongListing::List(db, SongListing::Order::Titles, 1, Progress::None());
        // A translated title is shown in place of the original, so "Douce nuit" sorts first;
        // without one, the row shows Titre1 / Titre2, and the last cell is always the original
        // title.
        QCOMPARE(titles.rows,
            (QStringList { u"2\tDouce nuit\tMohr\tStille Nacht"_s,
                u"1\tStille Nacht / Holy night\tMohr\tStille Nacht"_s }));
        QCOMPARE(titles.lastValue, u"Stille Nacht (Mohr)"_s.leftJustified(65));
        const SongListing::Page keys
            = SongListing::List(db, SongListing::Order::Keys, 1, Progress::None());
        QCOMPARE(keys.rows.first(), u"sib majeur\t2\tDouce nuit\tMohr\tLent"_s);
        // The key row shows the key as stored, while lastValue holds it upper-cased.
        QCOMPARE(keys.lastValue, u"SIB MAJEUR"_s);
    }

    void orderFileNumbersAreNotTrusted()
    {
        FixtureDrive drive;
        for (const QString &title : { u"Un"_s, u"Deux"_s, u"Trois"_s })
            drive.AddSong(FixtureDrive::Song(title));
        auto session = drive.Open();
        Database &db = session->database;
        // Out of range, negative and zero entries; then more entries than songs.
        Overwrite(drive.DataFile(u"KVL-OCHT"_s), Numbers({ 9999, 2, -1, 0, 3 }));
        // The first three entries are 3, 1 and 0, and 0 is dropped, which leaves 3 and 1.
        Overwrite(drive.DataFile(u"KVL-OCLE"_s), Numbers({ 3, 1, 0, 2, 1, 1 }));
        const auto numbers = [&db](SongListing::Order order) {
            return Cells(SongListing::List(db, order, 1, Progress::None()).rows,
                order == SongListing::Order::Titles ? 0 : 1);
        };
        QCOMPARE(numbers(SongListing::Order::Titles), QStringList { u"2"_s });
        QCOMPARE(numbers(SongListing::Order::Keys), (QStringList { u"3"_s, u"1"_s }));
        const auto fromA = [&db] {
            const SongListing::Page page
                = SongListing::PageOf(db, SongListing::Order::Titles, u"A"_s, 1, Progress::None());
            return Cells(page.rows, 0);
        };
        // The only valid entry is song 2, Deux, which is not below "A".
        QCOMPARE(fromA(), QStringList { u"2"_s });
        // A title index shorter than the songs: the missing lines compare as empty.
        Overwrite(drive.DataFile(u"KVL-TIT"_s), QByteArray(65, 'x'));
        Overwrite(drive.DataFile(u"KVL-OCHT"_s), Numbers({ 2, 1 }));
        QCOMPARE(fromA(), QStringList { u"1"_s });
    }

    void emptyDatabase()
    {
        FixtureDrive drive;
        auto session = drive.Open();
        RecordingProgress progress;
        const SongListing::Page page
            = SongListing::PageOf(session->database, SongListing::Order::Keys, {}, 1, progress);
        QVERIFY(page.rows.isEmpty());
        // With no songs, no progress is shown at all.
        QVERIFY(progress.shown.isEmpty());
        QVERIFY(CopyrightSearch::FindAdministrators(session->database, {}, progress).empty());
    }
};

QTEST_GUILESS_MAIN(TestListings)
#include "tst_listings.moc"
