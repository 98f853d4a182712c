// Themes and their marks files: names written record by record, marks read and written byte by
// byte, files that are short, long, odd, named in another case, read-only or in a folder's
// place; a theme's songs, the themes of a song and the songs the search proposes.

#include "FixtureDrive.h"
#include "TestFiles.h"
#include "Unprivileged.h"
#include "collections/ThemeMarks.h"
#include "collections/ThemeSearch.h"
#include "collections/ThemeSongs.h"
#include "collections/Themes.h"
#include "session/Session.h"
#include "util/Progress.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds one theme record: the name as Latin-1, padded with spaces to 30 bytes or cut to 30, so
// "A" becomes "A" followed by 29 spaces. KVL-THM is read here as a run of these fixed records.
QByteArray ThemeRecord(const QString &name)
{
    return name.toLatin1().leftJustified(30, ' ', true);
}

// Songs named "Chant 1".."Chant n" and themes "A", "B", ...
void Fill(FixtureDrive &drive, int songs, int themes)
{
    // Songs are numbered from 1, so song i is titled "Chant i".
    for (int i = 1; i <= songs; ++i)
        drive.AddSong(FixtureDrive::Song(u"Chant "_s + QString::number(i)));
    // Theme t gets the letter u'A' + t, so t = 1 writes a record named "B"; each record is
    // appended raw, one after the other.
    for (int t = 0; t < themes; ++t)
        drive.AppendRaw(u"KVL-THM"_s, ThemeRecord(QString(QChar(u'A' + t))));
}

// The marks file of a theme is LTM<theme>.RVX in the data folder; theme 2 gives ".../LTM2.RVX".
QString Marks(const FixtureDrive &drive, int theme)
{
    return drive.DataFolder() + u"/LTM"_s + QString::number(theme) + u".RVX"_s;
}

// Runs the search with no progress display and keeps every song number handed to the callback, in
// order; returning true asks the search to go on.
QList<int> Proposed(Database &db, int theme, const QString &extract)
{
    QList<int> songs;
    ThemeSearch::Run(db, theme, extract, Progress::None(), [&](int song, const QString &) {
        songs.append(song);
        return true;
    });
    return songs;
}

// Keeps only the song numbers of the rows, in row order, so they can be compared with a plain
// list.
QList<int> RowSongs(const std::vector<ThemeSongRow> &rows)
{
    QList<int> songs;
    for (const ThemeSongRow &row : rows)
        songs.append(row.song);
    return songs;
}

} // namespace

class TestThemes : public QObject
{
    Q_OBJECT

private slots:
    // Adding appends one 30-byte record and renaming rewrites only its own record: the second
    // record must come out byte for byte as it was.
    void namesAreWrittenRecordByRecord()
    {
        FixtureDrive drive;
        Fill(drive, 1, 2);
        auto session = drive.Open();
        Database &db = session->database;
        const QByteArray before = TestFiles::Bytes(drive.DataFile(u"KVL-THM"_s));

        // The name is longer than a record, so it is cut to its first 30 characters ("Noël et
        // Avent, chants de la na"); "ë" takes one Latin-1 byte, so the cut still falls at 30.
        Themes::Result added = Themes::Add(db, u"Noël et Avent, chants de la nativité"_s);
        QVERIFY(added.Ok());
        // Two themes exist, so the new one is numbered 3 and the count follows at once.
        QCOMPARE(added.theme, 3);
        QCOMPARE(db.Counts().ThemeCount, 3);
        // Leading spaces are kept, both in the file and in the name read back.
        QVERIFY(Themes::Rename(db, 1, u"  Louange"_s).Ok());
        const QByteArray after = TestFiles::Bytes(drive.DataFile(u"KVL-THM"_s));
        // Three records of 30 bytes each give 90.
        QCOMPARE(after.size(), 90);
        // Bytes 30 to 59 hold theme 2, which neither call touched.
        QCOMPARE(after.mid(30, 30), before.mid(30, 30));
        QCOMPARE(after.first(30), QByteArray("  Louange").leftJustified(30));
        QCOMPARE(Themes::Name(db, 3), u"Noël et Avent, chants de la na"_s);
        QCOMPARE(Themes::All(db).at(0).name, u"  Louange"_s);

        // An empty name, or a theme that does not exist, writes nothing.
        QCOMPARE(Themes::Add(db, u"   "_s).message, u"Le libellé du thème est vide."_s);
        // Theme 4 lies past the three themes and theme 0 comes before the first, so both are
        // refused as NoTheme.
        QCOMPARE(Themes::Rename(db, 4, u"X"_s).outcome, Themes::Outcome::NoTheme);
        QCOMPARE(Themes::Rename(db, 0, u"X"_s).outcome, Themes::Outcome::NoTheme);
        // After the refusals the file holds the same bytes as before.
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-THM"_s)), after);
        QCOMPARE(db.Counts().ThemeCount, 3);
    }

    // A file already holding 32767 records is full: adding is refused, the size stays the same,
    // and the last theme, 32767, can still be renamed.
    void aFullThemeFileTakesNoMore()
    {
        FixtureDrive drive;
        drive.AppendRaw(u"KVL-THM"_s, QByteArray(32767 * 30, 'T'));
        auto session = drive.Open();
        const Themes::Result result = Themes::Add(session->database, u"Un de trop"_s);
        QCOMPARE(result.message, u"Impossible d'ajouter d'autres thèmes !"_s);
        QCOMPARE(QFileInfo(drive.DataFile(u"KVL-THM"_s)).size(), 32767 * 30);
        QVERIFY(Themes::Rename(session->database, 32767, u"Dernier"_s).Ok());
    }

    // One byte per song, 'O' marked and 'N' not; toggling each song twice must give back "NONO". A
    // new ThemeMarks is built for every toggle.
    void marksToggledTwiceComeBack()
    {
        FixtureDrive drive;
        Fill(drive, 4, 1);
        TestFiles::Write(Marks(drive, 1), "NONO");
        auto session = drive.Open();
        for (int song = 1; song <= 4; ++song) {
            for (int turn = 0; turn < 2; ++turn) {
                ThemeMarks marks(session->database, 1);
                QVERIFY(marks.Set(song, !marks.Has(song)));
            }
        }
        QCOMPARE(TestFiles::Bytes(Marks(drive, 1)), QByteArray("NONO"));
        ThemeMarks marks(session->database, 1);
        // Marking song 1 turns byte 0 to 'O' and unmarking song 2 turns byte 1 to 'N': "NONO"
        // becomes "ONNO".
        QVERIFY(marks.Set(1, true));
        QVERIFY(marks.Set(2, false));
        QCOMPARE(TestFiles::Bytes(Marks(drive, 1)), QByteArray("ONNO"));
    }

    // Columns: the file before opening (empty means no file at all), the songs in the theme, the
    // bytes once the theme's rows are read, the bytes after clearing, and the songs the search for
    // "chant" proposes.
    void marksFiles_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QList<int>>("inTheme");
        QTest::addColumn<QByteArray>("afterOpening");
        QTest::addColumn<QByteArray>("afterClearing");
        QTest::addColumn<QList<int>>("proposed");
        // Four songs in every case.
        QTest::newRow("missing") << QByteArray() << QList<int> {} << QByteArray("NNNN")
                                 << QByteArray("NNNN") << QList<int> { 1, 2, 3, 4 };
        // A two-byte file is padded with 'N' up to the four songs; song 1 is the only 'O'.
        QTest::newRow("shorter") << QByteArray("ON") << QList<int> { 1 } << QByteArray("ONNN")
                                 << QByteArray("NNNN") << QList<int> { 2, 3, 4 };
        // Bytes past the fourth song are left as they are, and clearing resets only the first
        // four: "NONOOOX" becomes "NNNNOOX".
        QTest::newRow("longer") << QByteArray("NONOOOX") << QList<int> { 2, 4 }
                                << QByteArray("NONOOOX") << QByteArray("NNNNOOX")
                                << QList<int> { 1, 3 };
        // Only 'O' puts song 4 in the theme; the lower-case 'o' and the zero byte are kept on
        // opening, yet songs 1 to 3 are all proposed, and clearing writes 'N' over them.
        QTest::newRow("odd bytes")
            << QByteArray("o\0NO", 4) << QList<int> { 4 } << QByteArray("o\0NO", 4)
            << QByteArray("NNNN") << QList<int> { 1, 2, 3 };
    }

    // Reading the theme's rows comes first, so the bytes checked next are the ones that reading
    // left; the proposed songs are the ones not in the theme.
    void marksFiles()
    {
        QFETCH(QByteArray, before);
        QFETCH(QList<int>, inTheme);
        QFETCH(QByteArray, afterOpening);
        QFETCH(QByteArray, afterClearing);
        QFETCH(QList<int>, proposed);
        FixtureDrive drive;
        Fill(drive, 4, 1);
        // An empty row writes no file, which leaves the "missing" case without one.
        if (!before.isEmpty())
            TestFiles::Write(Marks(drive, 1), before);
        auto session = drive.Open();
        Database &db = session->database;

        QCOMPARE(RowSongs(ThemeSongs::Rows(db, 1)), inTheme);
        QCOMPARE(TestFiles::Bytes(Marks(drive, 1)), afterOpening);
        QCOMPARE(Proposed(db, 1, u"chant"_s), proposed);
        QVERIFY(ThemeMarks(db, 1).Clear());
        QCOMPARE(TestFiles::Bytes(Marks(drive, 1)), afterClearing);
    }

    // A marks file named in lower case is used as the theme's file: marking song 3 extends "O" to
    // "ONO" in that same file. QDir name filters ignore case unless told otherwise, so a count of
    // one shows that no second file was made.
    void marksFileInAnotherCaseIsFound()
    {
        FixtureDrive drive;
        Fill(drive, 3, 1);
        const QString odd = drive.DataFolder() + u"/ltm1.rvx"_s;
        TestFiles::Write(odd, "O");
        auto session = drive.Open();
        QVERIFY(ThemeMarks(session->database, 1).Set(3, true));
        QCOMPARE(TestFiles::Bytes(odd), QByteArray("ONO"));
        QCOMPARE(QDir(drive.DataFolder()).entryList({ u"LTM*"_s }, QDir::Files).size(), 1);
    }

    // Only themes 1 and 2 exist here; 0, 3 and -1 give no marks, no rows and no proposals, and
    // create no file.
    void onlyThemesOfTheFileHaveMarks()
    {
        FixtureDrive drive;
        Fill(drive, 2, 2);
        auto session = drive.Open();
        Database &db = session->database;
        for (int theme : { 0, 3, -1 }) {
            ThemeMarks marks(db, theme);
            QVERIFY(!marks.IsTheme());
            QVERIFY(!marks.Set(1, true));
            QVERIFY(ThemeSongs::Rows(db, theme).empty());
            QVERIFY(Proposed(db, theme, {}).isEmpty());
        }
        QVERIFY(QDir(drive.DataFolder()).entryList({ u"LTM*"_s }, QDir::Files).isEmpty());
        // The themes of a song open (and so create) every theme's file.
        const std::vector<SongThemeRow> themes = ThemeSongs::ThemesOf(db, 2);
        QCOMPARE(themes.size(), size_t(2));
        QCOMPARE(themes[1].RowText(), u"B\t"_s);
        // Theme 2's file now exists, with one 'N' for each of the two songs.
        QCOMPARE(TestFiles::Bytes(Marks(drive, 2)), QByteArray("NN"));
    }

    // Theme 1's marks path is a folder and theme 2's file is read-only; every write must fail and
    // name the file in native separators. Running as root would ignore the permissions, so the
    // test is skipped when it cannot run unprivileged.
    void aMarksFileThatRefusesWritingSaysSo()
    {
        FixtureDrive drive;
        Fill(drive, 3, 2);
        // mkpath makes a folder in the place of LTM1.RVX.
        QDir().mkpath(Marks(drive, 1));
        TestFiles::Write(Marks(drive, 2), "NO");
        QFile::setPermissions(Marks(drive, 2), QFile::ReadOwner | QFile::ReadOther);
        Unprivileged user(drive.Drive());
        if (!user.Active())
            QSKIP(Unprivileged::Reason());
        auto session = drive.Open();
        Database &db = session->database;
        for (int theme : { 1, 2 }) {
            ThemeMarks marks(db, theme);
            QVERIFY(!marks.Set(1, true));
            // Song 3 lies past the two bytes of "NO", so this write would also have to grow the
            // file, and it fails as well.
            QVERIFY(!marks.Set(3, true));
            QCOMPARE(marks.Failure(),
                u"Impossible d'écrire le fichier "_s
                    + QDir::toNativeSeparators(Marks(drive, theme)));
        }
        // Reading still works: the song of the read-only file is in its theme.
        QCOMPARE(RowSongs(ThemeSongs::Rows(db, 2)), QList<int> { 2 });
        // Clearing fails too, and the read-only file keeps its bytes.
        QVERIFY(!ThemeMarks(db, 2).Clear());
        QCOMPARE(TestFiles::Bytes(Marks(drive, 2)), QByteArray("NO"));
    }

    // 300 songs, all marked except song 1: only 250 rows come back, songs 2 to 251.
    void aThemeShowsItsFirst250Songs()
    {
        FixtureDrive drive;
        Fill(drive, 300, 1);
        QByteArray marks(300, 'O');
        marks[0] = 'N';
        TestFiles::Write(Marks(drive, 1), marks);
        auto session = drive.Open();
        const std::vector<ThemeSongRow> rows = ThemeSongs::Rows(session->database, 1);
        QCOMPARE(rows.size(), size_t(250));
        QCOMPARE(int(rows.front().song), 2);
        QCOMPARE(int(rows.back().song), 251);
        // The key row text is an empty first field, the title, then the song number, separated by
        // tabs.
        QCOMPARE(rows.front().KeyRowText(), u"\tChant 2\t2"_s);
        // Chosen keeps the rows whose song is in the set, in row order; 400 matches no row, so {9,
        // 3, 400} gives 3 then 9.
        const std::vector<ThemeSongRow> chosen = ThemeSongs::Chosen(rows, { 9, 3, 400 });
        QCOMPARE(RowSongs(chosen), (QList<int> { 3, 9 }));
    }

    // The extract is matched whatever its case, so "CHANT 1" matches songs 1 and 10 to 12; the
    // callback returns false on "Chant 10", and the search asks no more, so 11 and 12 are never
    // seen.
    void theSearchStopsWhenAsked()
    {
        FixtureDrive drive;
        Fill(drive, 12, 1);
        auto session = drive.Open();
        QList<int> asked;
        ThemeSearch::Run(session->database, 1, u"CHANT 1"_s, Progress::None(),
            [&](int song, const QString &line) {
                asked.append(song);
                return !line.startsWith(u"Chant 10"_s);
            });
        QCOMPARE(asked, (QList<int> { 1, 10 }));
    }
};

// Runs the slots without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestThemes)
#include "tst_themes.moc"
