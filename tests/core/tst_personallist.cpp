// The personal list file: what the list loads from odd files and writes back, appending from the
// song menu and the theme windows, and the rows that name a song.

#include "FixtureDrive.h"
#include "TestFiles.h"
#include "Unprivileged.h"
#include "lists/ListTransfer.h"
#include "lists/PersonalList.h"
#include "lists/PersonalListFile.h"
#include "lists/PersonalListSearch.h"
#include "search/FoundSongs.h"
#include "session/Session.h"
#include "settings/ListSettings.h"
#include "util/Progress.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds count rows of three tab-separated cells ("Do", "CHANT i", "i"), each closed by the given
// line end. The same helper supplies both the input bytes and the expected saved bytes, so a
// 260-row file and its 250-row save can be compared byte for byte.
QByteArray Lines(int count, const char *end)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += "Do\tCHANT " + QByteArray::number(i) + '\t' + QByteArray::number(i) + end;
    return bytes;
}

} // namespace

class TestPersonalList : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the raw file bytes, the number of rows Load should yield, the last row's key,
    // title and number joined by '|', and the exact bytes Save writes back. For example, "260
    // lines keep 250" loads only 250 rows, and the save holds just those 250.
    void loadAndSave_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("lastRow");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("260 lines keep 250")
            << Lines(260, "\r\n") << 250 << u"Do|CHANT 250|250"_s << Lines(250, "\r\n");
        // In these rows, Save writes every line end as CRLF, whether the file used LF or a lone
        // CR.
        QTest::newRow("LF ends") << Lines(3, "\n") << 3 << u"Do|CHANT 3|3"_s << Lines(3, "\r\n");
        QTest::newRow("CR ends") << Lines(3, "\r") << 3 << u"Do|CHANT 3|3"_s << Lines(3, "\r\n");
        // A last line without its line end is still a row. Its key is empty because the line
        // starts with a tab, and the save adds the CRLF.
        QTest::newRow("no final line end") << QByteArray("Do\tA\t1\r\n\tB\t2") << 2 << u"|B|2"_s
                                           << QByteArray("Do\tA\t1\r\n\tB\t2\r\n");
        // Bytes from 0x80 to 0xFF load as characters and save back as the same bytes. 0x9D and
        // 0x81 come back as the code points of the same value.
        QTest::newRow("bytes 0x80 to 0xFF kept")
            << QByteArray("\x80\x9D\tC\xC9\xFF\x81\t\r\n") << 1 << u"\u20AC\u009D|CÉÿ\u0081|"_s
            << QByteArray("\x80\x9D\tC\xC9\xFF\x81\t\r\n");
        // A fourth field is read past and is gone after saving, so a row never has more than key,
        // title and number.
        QTest::newRow("four fields") << QByteArray("R\xE9\tA\t1\tde trop\r\n") << 1 << u"Ré|A|1"_s
                                     << QByteArray("R\xE9\tA\t1\r\n");
        // Empty lines still count as rows, and a line without tabs fills only the key. Each row
        // saves with both tabs, so "SEUL" comes back as "SEUL\t\t".
        QTest::newRow("empty lines and no tabs")
            << QByteArray("\r\n\r\nSEUL\r\n") << 3 << u"SEUL||"_s
            << QByteArray("\t\t\r\n\t\t\r\nSEUL\t\t\r\n");
        // The explicit lengths keep the NUL bytes inside the arrays. The second line has four
        // fields, so its last one is dropped, as in "four fields".
        QTest::newRow("binary garbage") << QByteArray("\x00\x01\t\xFE\n\x00\t\t\t\x7F",
            10) << 2 << u"\u0000||"_s << QByteArray("\x00\x01\t\xFE\t\r\n\x00\t\t\r\n", 12);
        // An empty file gives no rows and saves no bytes. lastRow is never read for it.
        QTest::newRow("empty file") << QByteArray() << 0 << QString() << QByteArray();
    }

    // Writes the row's bytes to a temporary file, loads them, checks the count and the last row,
    // then saves over the same path and compares the bytes.
    void loadAndSave()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, rows);
        QFETCH(QString, lastRow);
        QFETCH(QByteArray, saved);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"KVL-REUN.RVX"_s);
        TestFiles::Write(path, file);

        PersonalListRows loaded;
        QVERIFY(PersonalListFile::Load(path, loaded).Ok());
        QCOMPARE(loaded.size(), rows);
        // The last row is checked only when one exists, because last() on an empty list is not
        // allowed.
        if (rows > 0) {
            const PersonalListRow &last = loaded.last();
            QCOMPARE(QStringList({ last.key, last.title, last.number }).join(u'|'), lastRow);
        }
        QVERIFY(PersonalListFile::Save(path, loaded).Ok());
        QCOMPARE(TestFiles::Bytes(path), saved);
    }

    // A missing list file is not an error: Load succeeds, creates an empty file and leaves the row
    // vector empty.
    void missingFileIsCreatedEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"KVL-REUN.RVX"_s);
        // The row placed here beforehand shows that Load replaces the vector's content rather than
        // adding to it.
        PersonalListRows rows { PersonalListRow { u"x"_s, {}, {} } };
        QVERIFY(PersonalListFile::Load(path, rows).Ok());
        QVERIFY(rows.isEmpty());
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFile(path).size(), 0);
    }

    // Each row says whether a file exists beforehand, gives its bytes, and gives the bytes
    // expected after appending two rows. The second of those rows is a free row holding only a
    // number.
    void append_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray added = "Sol\tAMOUR (A)\t1\r\n\t\t12\r\n";
        QTest::newRow("missing file") << false << QByteArray() << added;
        QTest::newRow("empty file") << true << QByteArray() << added;
        // An LF already ending the file is left as it is; only the appended rows use CRLF.
        QTest::newRow("after a line end") << true << QByteArray("a\tb\t\n") << "a\tb\t\n" + added;
        QTest::newRow("last line without its end")
            << true << QByteArray("a\tb\t3") << "a\tb\t3\r\n" + added;
        // Appending has no row limit, and keeps what the list would not load.
        QTest::newRow("beyond 250 rows")
            << true << Lines(300, "\r\n") << Lines(300, "\r\n") + added;
    }

    void append()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"KVL-REUN.RVX"_s);
        // For the "missing file" row nothing is written, so Append must create the file itself.
        if (exists)
            TestFiles::Write(path, before);
        // The free row has an empty key and title, so it is written as two tabs followed by "12".
        const PersonalListRows rows { { u"Sol"_s, u"AMOUR (A)"_s, u"1"_s }, { {}, {}, u"12"_s } };
        QVERIFY(PersonalListFile::Append(path, rows).Ok());
        QCOMPARE(TestFiles::Bytes(path), after);
    }

    // Checks two ways Append can fail: the path cannot be read, or it can be read but not written.
    // In both cases nothing else changes.
    void appendLeavesAnUnusableFileAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"KVL-REUN.RVX"_s);
        const PersonalListRows rows { { {}, u"A"_s, u"1"_s } };

        // A folder in the file's place can be neither read nor replaced.
        QVERIFY(QDir(dir.path()).mkdir(u"KVL-REUN.RVX"_s));
        // A folder at the list's path fails at the reading step, and the message starts with the
        // read-failure text.
        const FileResult folder = PersonalListFile::Append(path, rows);
        QVERIFY(!folder.Ok());
        QVERIFY(folder.Message().startsWith(u"Impossible de lire le fichier "_s));
        // The folder is removed so that a real list file can take its place for the second case.
        QVERIFY(QDir(dir.path()).rmdir(u"KVL-REUN.RVX"_s));

        TestFiles::Write(path, "Do\tGARD\xC9\t2\r\n");
        // The file is made readable by its owner only. The write check runs only when Unprivileged
        // reports itself active; otherwise the test is skipped with Unprivileged's reason.
        QFile(path).setPermissions(QFileDevice::ReadOwner);
        Unprivileged user(dir.path());
        if (!user.Active())
            QSKIP(Unprivileged::Reason());
        const FileResult readOnly = PersonalListFile::Append(path, rows);
        QVERIFY(readOnly.Message().startsWith(u"Impossible d'écrire dans le fichier "_s));
        // A failed Append leaves the original bytes untouched.
        QCOMPARE(TestFiles::Bytes(path), QByteArray("Do\tGARD\xC9\t2\r\n"));
        // The folder then holds only the list file, so the failed write leaves no other file
        // behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { u"KVL-REUN.RVX"_s });
    }

    // Song(3) is asked with three songs available. The number cell names a song only when it
    // reads, after trimming blanks, as a whole number from 1 to 3; any other text gives 0.
    void rowsNamingASong_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("song");
        QTest::newRow("a song") << u"2"_s << 2;
        QTest::newRow("blanks around") << u" 3 "_s << 3;
        QTest::newRow("free row") << QString() << 0;
        QTest::newRow("text") << u"12abc"_s << 0;
        QTest::newRow("zero") << u"0"_s << 0;
        QTest::newRow("negative") << u"-2"_s << 0;
        QTest::newRow("above the songs") << u"4"_s << 0;
    }

    void rowsNamingASong()
    {
        QFETCH(QString, number);
        QFETCH(int, song);
        // The extra parentheses stop the commas of the braced row from being read as QCOMPARE's
        // macro arguments.
        QCOMPARE((PersonalListRow { {}, {}, number }.Song(3)), song);
    }

    // TypedCell turns each tab, CR and LF into one blank, so "\r\n" gives two blanks. It cuts the
    // text to the cell length and upper-cases it on request. "Ré mineur bémol" cut to 10 keeps its
    // trailing blank, and in the upper-case row œ becomes Œ while ß is kept.
    void typedCells_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("cell");
        QTest::newRow("tab and line ends become blanks")
            << u"a\tb\r\nc"_s << 10 << false << u"a b  c"_s;
        QTest::newRow("cut to the cell") << u"Ré mineur bémol"_s << 10 << false << u"Ré mineur "_s;
        QTest::newRow("free title upper-cased") << u"chœur ß"_s << 80 << true << u"CHŒUR ß"_s;
    }

    void typedCells()
    {
        QFETCH(QString, typed);
        QFETCH(int, length);
        QFETCH(bool, upper);
        QFETCH(QString, cell);
        QCOMPARE(PersonalListRow::TypedCell(typed, length, upper), cell);
    }

    // OfSong fills the key from the song's key and the title from the song's title with the author
    // in parentheses, spaced as shown. The number is the song's number as text.
    void songRowsOfTheDatabase()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"AMOUR"_s, u"Auteur A"_s, u"Sol"_s));
        const std::unique_ptr<Session> session = drive.Open();
        const PersonalListRow row = PersonalListRow::OfSong(session->database, 1);
        QCOMPARE(row.key, u"Sol"_s);
        QCOMPARE(row.title, u"AMOUR      (Auteur A)"_s);
        QCOMPARE(row.number, u"1"_s);
    }

    // MoveUp and MoveDown return the index where the row ends up. At either end of the list the
    // row stays put and its own index comes back.
    void movesAtBothEnds_data()
    {
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("landed");
        QTest::addColumn<QString>("order");
        QTest::newRow("first up stays") << true << 0 << 0 << u"ABC"_s;
        QTest::newRow("last down stays") << false << 2 << 2 << u"ABC"_s;
        QTest::newRow("last up") << true << 2 << 1 << u"ACB"_s;
        QTest::newRow("first down") << false << 0 << 1 << u"BAC"_s;
    }

    void movesAtBothEnds()
    {
        QFETCH(bool, up);
        QFETCH(int, row);
        QFETCH(int, landed);
        QFETCH(QString, order);
        PersonalList list;
        for (const char *title : { "A", "B", "C" })
            list.Rows().append({ {}, QString::fromLatin1(title), {} });
        QCOMPARE(up ? list.MoveUp(row) : list.MoveDown(row), landed);
        QString titles;
        for (const PersonalListRow &r : list.Rows())
            titles += r.title;
        QCOMPARE(titles, order);
    }

    // Remove returns the row to select next. From A,B,C, removing 1 leaves A,C and returns 1,
    // since C is now there. Removing 1 again leaves A and returns 0, the new last row. An index
    // out of range returns -1 and changes nothing. Removing the only row returns -1 because no row
    // is left to select.
    void removingSelectsTheNextRowOrTheNewLast()
    {
        PersonalList list;
        list.Rows() = { { {}, u"A"_s, {} }, { {}, u"B"_s, {} }, { {}, u"C"_s, {} } };
        QCOMPARE(list.Remove(1), 1);
        QCOMPARE(list.Remove(1), 0);
        QCOMPARE(list.Remove(5), -1);
        QCOMPARE(list.Remove(0), -1);
        QCOMPARE(list.Count(), 0);
    }

    // Adds one song from the database and one free row, edits both, saves, and then checks the row
    // limit.
    void freeRowsAndKeys()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"AMOUR"_s, u"Auteur A"_s, u"Sol"_s));
        const std::unique_ptr<Session> session = drive.Open();
        // The song data file is captured before any edits, so the later comparison can show that
        // editing the list leaves it alone.
        const QByteArray songs = TestFiles::Bytes(drive.DataFile(u"KVL-CHT"_s));
        PersonalList list;
        QVERIFY(list.AddSong(session->database, 1));
        // AddFree returns the index of the new row, here 1, after the song row at 0.
        QCOMPARE(list.AddFree(), 1);
        // A database song's key changes in the list only; its title cannot be typed over.
        QVERIFY(!list.TitleEditable(0));
        list.SetKey(0, u"la\tmineur"_s);
        // SetTitle on the song row has no effect: the saved title is still the song's, while
        // SetKey's tab became a blank.
        list.SetTitle(0, u"autre"_s);
        QVERIFY(list.TitleEditable(1));
        const QString path = drive.DataFile(u"KVL-REUN"_s);
        QVERIFY(PersonalListFile::Save(path, list.Rows()).Ok());
        // A free row left empty is two tabs.
        QCOMPARE(
            TestFiles::Bytes(path), QByteArray("la mineur\tAMOUR      (Auteur A)\t1\r\n\t\t\r\n"));
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-CHT"_s)), songs);

        // resize pads the list with empty rows up to kMaxRows. At that size AddSong returns false,
        // AddFree returns -1 and the count stays at the limit.
        list.Rows().resize(PersonalList::kMaxRows);
        QVERIFY(!list.AddSong(session->database, 1));
        QCOMPARE(list.AddFree(), -1);
        QCOMPARE(list.Count(), PersonalList::kMaxRows);
    }

    // Clear empties the rows and also resets the list settings: the default title, an empty
    // subtitle and saved list number 0.
    void clearingGivesANewList()
    {
        PersonalList list;
        list.Rows().append({ {}, u"A"_s, {} });
        ListSettings settings;
        settings.ListTitle = u"CULTE"_s;
        settings.ListSubtitle = u"Soir"_s;
        settings.SavedListNumber = 3;
        list.Clear(settings);
        QCOMPARE(list.Count(), 0);
        QCOMPARE(settings.ListTitle, u"NOUVELLE LISTE PERSONNALISEE"_s);
        QCOMPARE(settings.ListSubtitle, QString());
        QCOMPARE(settings.SavedListNumber, 0);
    }

    // The five test songs are numbered 1 to 5 in the order added. A search for "GRACE" asks about
    // songs 1, 3 and 4 and not GRAS, so "GRÂCE" matches it. In these rows goOn is asked once after
    // each added song. "251st row" shows that with 250 rows the Yes for song 3 ends the search as
    // Full, adds nothing and never calls goOn.
    void searchAndAdd_data()
    {
        using A = PersonalListSearch::Answer;
        QTest::addColumn<QList<A>>("answers");
        QTest::addColumn<QList<bool>>("goOn");
        QTest::addColumn<int>("before");
        QTest::addColumn<QList<int>>("added");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("asked");
        const int finished = int(PersonalListSearch::End::Finished);
        const int stopped = int(PersonalListSearch::End::Stopped);
        QTest::newRow("no, then yes twice")
            << QList { A::No, A::Yes, A::Yes } << QList { true, true } << 0 << QList { 3, 4 }
            << finished << 3;
        QTest::newRow("cancel") << QList { A::Yes, A::Cancel } << QList { true } << 0 << QList { 1 }
                                << stopped << 2;
        QTest::newRow("do not go on")
            << QList { A::Yes } << QList { false } << 0 << QList { 1 } << stopped << 1;
        QTest::newRow("251st row") << QList { A::No, A::Yes } << QList<bool>() << 250
                                   << QList<int>() << int(PersonalListSearch::End::Full) << 2;
    }

    void searchAndAdd()
    {
        using A = PersonalListSearch::Answer;
        QFETCH(QList<A>, answers);
        QFETCH(QList<bool>, goOn);
        QFETCH(int, before);
        QFETCH(QList<int>, added);
        QFETCH(int, end);
        QFETCH(int, asked);
        FixtureDrive drive;
        for (const char *title : { "GRÂCE INFINIE", "AMOUR", "GRACE", "LA GRÂCE", "GRAS" })
            drive.AddSong(FixtureDrive::Song(QString::fromUtf8(title)));
        const std::unique_ptr<Session> session = drive.Open();
        PersonalList list;
        list.Rows().resize(before);
        QStringList questions;
        PersonalListSearch::Questions q;
        q.add = [&](const QString &question) {
            questions.append(question);
            // Answers past the end of the scripted list default to No.
            return answers.value(questions.size() - 1, A::No);
        };
        // goOn answers true once its script is used up. The final isEmpty check proves that every
        // scripted value was consumed.
        q.goOn = [&] { return goOn.isEmpty() ? true : goOn.takeFirst(); };
        QCOMPARE(int(PersonalListSearch::SearchAndAdd(
                     session->database, list, u"GRACE"_s, Progress::None(), q)),
            end);
        QCOMPARE(questions.size(), asked);
        // The first question names GRÂCE INFINIE and is padded with blanks to 84 characters.
        QCOMPARE(questions.first(), u"Ajouter le chant : GRÂCE INFINIE"_s.leftJustified(84));
        QList<int> songs;
        // sliced(before) keeps only the rows the search added, and Song(5) turns each number cell
        // back into a song number.
        for (const PersonalListRow &row : list.Rows().sliced(before))
            songs.append(row.Song(5));
        QCOMPARE(songs, added);
        QVERIFY(goOn.isEmpty());
    }

    // OfferFoundSongs asks about the found songs in the order they were found (3, 1, 2). Yes adds
    // song 3, No skips song 1, and Cancel on song 2 stops. Each question is "Ajouter", CRLF, then
    // the title and number separated by a tab.
    void offerOfTheFoundSongs()
    {
        FixtureDrive drive;
        for (const char *title : { "UN", "DEUX", "TROIS" })
            drive.AddSong(FixtureDrive::Song(QString::fromLatin1(title)));
        const std::unique_ptr<Session> session = drive.Open();
        FoundSongs found;
        for (int song : { 3, 1, 2 })
            found.AddFoundSong(song);
        PersonalList list;
        QStringList asked;
        const QList answers { PersonalListSearch::Answer::Yes, PersonalListSearch::Answer::No,
            PersonalListSearch::Answer::Cancel };
        PersonalListSearch::OfferFoundSongs(session->database, list, found, [&](const QString &q) {
            asked.append(q);
            return answers[asked.size() - 1];
        });
        QCOMPARE(asked.first(), u"Ajouter\r\nTROIS\t3"_s);
        QCOMPARE(asked.size(), 3);
        QCOMPARE(list.Count(), 1);
        QCOMPARE(list.Rows().first().number, u"3"_s);

        // A full list is offered nothing.
        list.Rows().resize(PersonalList::kMaxRows);
        asked.clear();
        PersonalListSearch::OfferFoundSongs(session->database, list, found, [&](const QString &q) {
            asked.append(q);
            return PersonalListSearch::Answer::Yes;
        });
        QVERIFY(asked.isEmpty());
    }
};

// Runs the slots without a GUI application. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPersonalList)
#include "tst_personallist.moc"
