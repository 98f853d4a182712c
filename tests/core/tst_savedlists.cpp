// Saved personal lists and the list printout: free slots reused, deleted lists kept as slots,
// lists written whole or not at all, and the printout's paragraphs.

#include "FileSizeLimit.h"
#include "FixtureDrive.h"
#include "TestFiles.h"
#include "lists/ListPrintout.h"
#include "lists/SavedLists.h"
#include "session/Session.h"

#include <QDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Registering the metatype lets TextParagraphs be a QTest data column.
Q_DECLARE_METATYPE(TextParagraphs)

namespace {

// Pads with spaces to kTitleWidth and cuts longer titles to that width (the tests below use 40),
// giving one fixed-size KVL-LST record.
QByteArray Record(const QByteArray &title)
{
    return title.leftJustified(SavedLists::kTitleWidth, ' ', true);
}

// KVL-LST with one record per title; "-" stands for a free slot.
void WriteIndex(FixtureDrive &drive, const QList<QByteArray> &titles)
{
    // Records are concatenated with no separator; the record number is its position plus one.
    QByteArray bytes;
    for (const QByteArray &title : titles)
        bytes += title == "-" ? SavedLists::FreeSlot() : Record(title);
    TestFiles::Write(drive.DataFile(u"KVL-LST"_s), bytes);
}

// Collects the numbers of the listed rows. Free slots are absent from Rows, so their numbers do
// not appear.
QList<int> Numbers(Database &db)
{
    QList<int> numbers;
    for (const SavedListRow &row : SavedLists::Rows(db))
        numbers.append(row.number);
    return numbers;
}

// bold and italic default to false, so only title and subtitle paragraphs pass them.
TextParagraph P(const QString &text, double points, bool bold = false, bool italic = false)
{
    return TextParagraph { text, points, bold, italic };
}

} // namespace

class TestSavedLists : public QObject
{
    Q_OBJECT

private slots:
    void newListTakesTheFirstFreeSlot_data()
    {
        // index is the KVL-LST content, current the SavedListNumber before saving, newList the
        // flag that asks for a new list instead of overwriting the current one, and expected the
        // number the save must take.
        QTest::addColumn<QList<QByteArray>>("index");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("newList");
        QTest::addColumn<int>("expected");
        const QList<QByteArray> slots2and4 { "UN", "-", "TROIS", "-", "CINQ" };
        const QList<QByteArray> full { "UN", "DEUX", "TROIS", "QUATRE", "CINQ" };
        // With no current list (0), the first free slot, 2, is taken even though slot 4 is also
        // free.
        QTest::newRow("free 2 and 4") << slots2and4 << 0 << false << 2;
        // newList ignores current list 3 and takes the first free slot.
        QTest::newRow("new list beside list 3") << slots2and4 << 3 << true << 2;
        // With no free slot, the list is appended as record 6.
        QTest::newRow("no free slot") << full << 0 << false << 6;
        // The current list is overwritten in its own record.
        QTest::newRow("current list") << full << 3 << false << 3;
        // A number the file does not hold (stale or edited settings) saves as a new list.
        QTest::newRow("beyond the records") << slots2and4 << 9 << false << 2;
        // -1 is treated like no current list; the file is full, so the list is appended.
        QTest::newRow("negative") << full << -1 << false << 6;
        // An empty file gets record 1.
        QTest::newRow("empty file") << QList<QByteArray> {} << 0 << false << 1;
    }

    void newListTakesTheFirstFreeSlot()
    {
        QFETCH(QList<QByteArray>, index);
        QFETCH(int, current);
        QFETCH(bool, newList);
        QFETCH(int, expected);
        FixtureDrive drive;
        WriteIndex(drive, index);
        // KVL-REUN holds the personal list: one database row and one free row, tab-separated.
        drive.WriteText(drive.DataFile(u"KVL-REUN"_s), { u"Ré\tGrâce\t1"_s, u"\tLIBRE\t"_s });
        const auto session = drive.Open();
        ListSettings &list = session->listSettings;
        list.SavedListNumber = current;
        const SavedListResult saved = SavedLists::Save(session->database, list, u"MATIN"_s,
            u"Dimanche"_s, drive.DataFile(u"KVL-REUN"_s), newList);
        QVERIFY2(saved.Ok(), qPrintable(saved.message));
        QCOMPARE(saved.number, expected);
        QCOMPARE(list.SavedListNumber, expected);
        const QByteArray bytes = TestFiles::Bytes(drive.DataFile(u"KVL-LST"_s));
        // The file grows only when the list goes beyond the existing records. For example, full
        // saves as 6 and becomes 6 × 40 = 240 bytes, while free slot 2 keeps 5 × 40.
        QCOMPARE(bytes.size(), qMax(index.size(), expected) * SavedLists::kTitleWidth);
        QCOMPARE(bytes.mid((expected - 1) * SavedLists::kTitleWidth, SavedLists::kTitleWidth),
            Record("MATIN"));
        // The count covers every record, free slots included; slots2and4 still counts 5.
        QCOMPARE(session->database.Counts().SavedListCount, bytes.size() / SavedLists::kTitleWidth);
        // The list file holds the title, the subtitle, then each KVL-REUN line with CRLF, written
        // in Cp1252 (é as E9, â as E2). The literal is split after \xe2 so that the 'c' is not
        // read as part of the hex escape.
        QCOMPARE(TestFiles::Bytes(SavedLists::ListFilePath(session->database, expected)),
            QByteArray("MATIN\r\nDimanche\r\nR\xe9\tGr\xe2"
                       "ce\t1\r\n\tLIBRE\t\r\n"));
    }

    void deletingKeepsTheRecordAsAFreeSlot()
    {
        FixtureDrive drive;
        WriteIndex(drive, { "UN", "DEUX", "TROIS", "QUATRE", "CINQ" });
        const auto session = drive.Open();
        Database &db = session->database;
        ListSettings &list = session->listSettings;
        const QString reun = drive.DataFile(u"KVL-REUN"_s);
        // Loading list 3 makes it the current list, and fills KVL-REUN with its row "C\tT\t".
        TestFiles::Write(SavedLists::ListFilePath(db, 3), "TROIS\r\n\r\nC\tT\t\r\n");
        QVERIFY(SavedLists::Load(db, list, 3, reun).Ok());
        QVERIFY(SavedLists::Delete(db, 3).Ok());
        // Deletion keeps the file at five records and overwrites the third, at offset (3 - 1) × 40
        // = 80, with a free slot.
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-LST"_s)).size(), 5 * 40);
        QCOMPARE(
            TestFiles::Bytes(drive.DataFile(u"KVL-LST"_s)).mid(80, 40), SavedLists::FreeSlot());
        QVERIFY(!QFile::exists(SavedLists::ListFilePath(db, 3)));
        QCOMPARE(Numbers(db), (QList<int> { 1, 2, 4, 5 }));
        // Rows skips the free slot, so the third row is QUATRE with number 4.
        QCOMPARE(SavedLists::Rows(db)[2], (SavedListRow { u"QUATRE"_s, 4 }));
        // A free slot and a number past the last record (6) both report the list as missing.
        QCOMPARE(SavedLists::Delete(db, 3).message, u"Liste 3 inexistante."_s);
        QCOMPARE(SavedLists::Load(db, list, 3, reun).message, u"Liste 3 inexistante."_s);
        QCOMPARE(SavedLists::Load(db, list, 6, reun).message, u"Liste 6 inexistante."_s);
        // The current list was the deleted one: saving it again takes its slot back.
        QCOMPARE(list.SavedListNumber, 3);
        // Saving without newList reuses slot 3, now free, with an empty subtitle and the rows
        // loaded from list 3.
        const SavedListResult saved = SavedLists::Save(db, list, u"TROIS BIS"_s, {}, reun, false);
        QCOMPARE(saved.number, 3);
        QCOMPARE(Numbers(db), (QList<int> { 1, 2, 3, 4, 5 }));
        QCOMPARE(TestFiles::Bytes(SavedLists::ListFilePath(db, 3)),
            QByteArray("TROIS BIS\r\n\r\nC\tT\t\r\n"));
    }

    // Loading a list whose file does not exist succeeds. It creates the file, clears the title and
    // subtitle, makes the list current and empties KVL-REUN.
    void missingListFileLoadsEmpty()
    {
        FixtureDrive drive;
        WriteIndex(drive, { "UN" });
        const QString reun = drive.DataFile(u"KVL-REUN"_s);
        drive.WriteText(reun, { u"\tANCIEN\t"_s });
        const auto session = drive.Open();
        ListSettings &list = session->listSettings;
        list.ListTitle = u"AVANT"_s;
        list.ListSubtitle = u"Avant"_s;
        QVERIFY(SavedLists::Load(session->database, list, 1, reun).Ok());
        QVERIFY(QFile::exists(SavedLists::ListFilePath(session->database, 1)));
        QCOMPARE(list.ListTitle, QString());
        QCOMPARE(list.ListSubtitle, QString());
        QCOMPARE(list.SavedListNumber, 1);
        QCOMPARE(TestFiles::Bytes(reun), QByteArray());
    }

    // Lines of another system, bytes of every kind: loaded into the personal list byte for byte
    // (line ends aside), the title and subtitle from the first two lines.
    void loadKeepsTheLinesAsTheyAre()
    {
        FixtureDrive drive;
        WriteIndex(drive, { "UN" });
        const auto session = drive.Open();
        Database &db = session->database;
        // Mixes LF and CR line ends and omits a final line end. Control bytes and bytes 80 and FF
        // sit in the rows.
        TestFiles::Write(
            SavedLists::ListFilePath(db, 1), "TITRE\nSous\rA\x80\xff\tB\t7\n\x01\x02\tX\tY\tZ");
        const QString reun = drive.DataFile(u"KVL-REUN"_s);
        QVERIFY(SavedLists::Load(db, session->listSettings, 1, reun).Ok());
        QCOMPARE(session->listSettings.ListTitle, u"TITRE"_s);
        QCOMPARE(session->listSettings.ListSubtitle, u"Sous"_s);
        // Each row is written back with CRLF, a final CRLF is added, and the other bytes pass
        // unchanged.
        QCOMPARE(TestFiles::Bytes(reun), QByteArray("A\x80\xff\tB\t7\r\n\x01\x02\tX\tY\tZ\r\n"));
    }

    // Records as another program or a damaged disk left them: a partial record after the last
    // whole one, titles of any bytes.
    void oddIndexRecords()
    {
        FixtureDrive drive;
        // Three whole 40-byte records followed by 7 bytes of a partial one. The third title starts
        // with two backslashes, which Rows leaves out and Save treats as a free slot.
        QByteArray bytes = Record("A\tB\rC\nD") + Record(QByteArray("\x00\x01\xff\\\\", 5))
            + Record("\\\\ANCIEN") + QByteArray("PARTIEL");
        TestFiles::Write(drive.DataFile(u"KVL-LST"_s), bytes);
        const auto session = drive.Open();
        Database &db = session->database;
        // Only whole records count; the partial one is ignored.
        QCOMPARE(db.Counts().SavedListCount, 3);
        const std::vector<SavedListRow> rows = SavedLists::Rows(db);
        QCOMPARE(rows.size(), size_t(2));
        // Tab, CR and LF each show as a space in the displayed title.
        QCOMPARE(rows[0], (SavedListRow { u"A B C D"_s, 1 }));
        QCOMPARE(rows[1].number, 2);
        // The five title bytes give five characters; the padding is not counted.
        QCOMPARE(rows[1].title.size(), 5);
        // A new list takes the free slot; the next one the place of the partial record.
        ListSettings &list = session->listSettings;
        const QString reun = drive.DataFile(u"KVL-REUN"_s);
        QCOMPARE(SavedLists::Save(db, list, u"X"_s, {}, reun, true).number, 3);
        // Y overwrites the partial record as record 4, and the file ends at exactly 4 × 40 = 160
        // bytes.
        QCOMPARE(SavedLists::Save(db, list, u"Y"_s, {}, reun, true).number, 4);
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-LST"_s)).size(), 4 * 40);
        QCOMPARE(db.Counts().SavedListCount, 4);
    }

    // Such a title would mark its own record as a free slot. The save is refused before anything
    // is written: no record, no list file, and no change to the current number.
    void titleStartingWithTwoBackslashesIsRefused()
    {
        FixtureDrive drive;
        WriteIndex(drive, { "UN" });
        const auto session = drive.Open();
        ListSettings &list = session->listSettings;
        const SavedListResult saved = SavedLists::Save(
            session->database, list, u"\\\\X"_s, {}, drive.DataFile(u"KVL-REUN"_s), true);
        QCOMPARE(saved.message,
            u"Un titre de liste ne peut pas commencer par deux barres obliques inverses."_s);
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-LST"_s)), Record("UN"));
        QCOMPARE(list.SavedListNumber, 0);
        QCOMPARE(QDir(drive.DataFolder()).entryList({ u"LLS*"_s }), QStringList());
        // Anywhere else in the title, backslashes and slashes are text: the file keeps its name.
        QCOMPARE(SavedLists::Save(session->database, list, u"..\\..\\x a/b:c"_s, {},
                     drive.DataFile(u"KVL-REUN"_s), true)
                     .number,
            2);
        QCOMPARE(QDir(drive.DataFolder()).entryList({ u"LLS*"_s }), QStringList { u"LLS2.RVX"_s });
    }

    void typedTexts()
    {
        // The tab becomes one space and CR LF two, then the text is upper-cased with its accents
        // kept. The subtitle is cut from 50 characters to 40.
        QCOMPARE(SavedLists::TypedTitle(u"fête\tde\r\nnoël"_s), u"FÊTE DE  NOËL"_s);
        QCOMPARE(SavedLists::TypedSubtitle(QString(50, u'a')), QString(40, u'a'));
    }

    // The disk fills while the list file is written: the old file stays whole, no temporary
    // file is left, and no title record is written for a list file that was not.
    void saveFailingHalfWayKeepsTheOldFile()
    {
        // With 200 rows the list file goes past the 1000-byte limit set below, so the write fails
        // part way.
        FixtureDrive drive;
        WriteIndex(drive, { "UN" });
        QStringList rows;
        for (int i = 0; i < 200; ++i)
            rows.append(u"\tCHANT "_s + QString::number(i) + u"\t"_s);
        const QString reun = drive.DataFile(u"KVL-REUN"_s);
        drive.WriteText(reun, rows);
        const auto session = drive.Open();
        Database &db = session->database;
        const QByteArray old = "UN\r\n\r\n";
        TestFiles::Write(SavedLists::ListFilePath(db, 1), old);
        ListSettings &list = session->listSettings;
        list.SavedListNumber = 1;
        SavedListResult saved;
        {
            // The limit holds only within this block, so the later checks read files freely.
            FileSizeLimit limit(1000);
            saved = SavedLists::Save(db, list, u"NOUVEAU"_s, {}, reun, false);
        }
        QVERIFY(!saved.Ok());
        QVERIFY(saved.message.startsWith(u"Impossible d'écrire dans le fichier "_s));
        QCOMPARE(TestFiles::Bytes(SavedLists::ListFilePath(db, 1)), old);
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-LST"_s)), Record("UN"));
        // Hidden files are listed too, so a leftover temporary file would show here.
        QCOMPARE(QDir(drive.DataFolder()).entryList({ u"LLS*"_s }, QDir::Files | QDir::Hidden),
            QStringList { u"LLS1.RVX"_s });
        {
            FileSizeLimit limit(1000);
            // A failed save as a new list appends no record and leaves the current number at 1.
            saved = SavedLists::Save(db, list, u"NOUVEAU"_s, {}, reun, true);
        }
        QVERIFY(!saved.Ok());
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-LST"_s)), Record("UN"));
        QCOMPARE(db.Counts().SavedListCount, 1);
        QCOMPARE(list.SavedListNumber, 1);
    }

    void printoutParagraphs_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<TextParagraphs>("expected");
        // Each list row prints as a bold 12-point "key *** title" paragraph followed by a 10-point
        // songbook paragraph. The songbook paragraph is just "\n" when the row has none.
        const TextParagraph title = P(u"CULTE"_s, 20, true);
        const TextParagraph subtitle = P(u"Soir\n"_s, 18, false, true);
        const TextParagraph noSongbook = P(u"\n"_s, 10);
        // The song's key loses its trailing spaces. Song 1 is linked to Chants de Réveil with
        // number 12, and to Psaumes with number 0, which prints without "N°".
        QTest::newRow("database song")
            << QStringList { u"Ré  \tGrâce (Martin)\t1"_s }
            << TextParagraphs { title, subtitle, P(u"Ré *** Grâce (Martin)"_s, 12, true),
                   P(u"Chants de Réveil N°12 / Psaumes\n"_s, 10) };
        QTest::newRow("free row, empty key")
            << QStringList { u"\tHORS BASE\t"_s }
            << TextParagraphs { title, subtitle, P(u" *** HORS BASE"_s, 12, true), noSongbook };
        // Numbers that name no song of the database: no songbooks, whatever the links say.
        for (const QString &number : { u"abc"_s, u"0"_s, u"-2"_s, u"3"_s, u"99999"_s }) {
            QTest::addRow("number %s", qPrintable(number))
                << QStringList { u"C\tT\t"_s + number }
                << TextParagraphs { title, subtitle, P(u"C *** T"_s, 12, true), noSongbook };
        }
        // Lines the program never writes print as the window loads them.
        QTest::newRow("short and long lines")
            << QStringList { u"SEUL"_s, QString(), u"K\tT\t1\tDE TROP"_s }
            << TextParagraphs { title, subtitle, P(u"SEUL *** "_s, 12, true), noSongbook,
                   P(u" *** "_s, 12, true), noSongbook, P(u"K *** T"_s, 12, true),
                   P(u"Chants de Réveil N°12 / Psaumes\n"_s, 10) };
    }

    void printoutParagraphs()
    {
        QFETCH(QStringList, lines);
        QFETCH(TextParagraphs, expected);
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Grâce"_s, u"Martin"_s, u"Ré"_s));
        drive.AddSong(FixtureDrive::Song(u"Autre"_s));
        drive.AddSongbook(u"Psaumes"_s, u"PS"_s);
        drive.AddSongbook(u"Chants de Réveil"_s, u"CR"_s);
        drive.AddLink(2, 1, 12);
        drive.AddLink(1, 1, 0);
        // Links to songs the database does not hold.
        drive.AddLink(1, 3, 4);
        // The link to song 3 and the link to song -2 point at songs the database does not hold.
        drive.AddLink(1, -2, 4);
        const auto session = drive.Open();
        PersonalListRows rows;
        for (const QString &line : lines)
            rows.append(PersonalListRow::FromLine(line));
        const TextParagraphs paragraphs
            = ListPrintout::Paragraphs(session->database, u"CULTE"_s, u"Soir"_s, rows);
        QCOMPARE(paragraphs, expected);
        QCOMPARE(ListPrintout::Caption(u"CULTE"_s), u"Liste « CULTE »"_s);
    }
};

QTEST_GUILESS_MAIN(TestSavedLists)
#include "tst_savedlists.moc"
