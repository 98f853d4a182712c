// Record layouts to the byte, and opening a database: files created, counts, and index files
// rebuilt only when their record count is wrong.

#include "FileSizeLimit.h"
#include "FixtureDrive.h"
#include "TestFiles.h"
#include "indexes/TitleIndex.h"
#include "records/GestionRecord.h"
#include "records/RecordArray.h"
#include "records/RecordFile.h"
#include "records/SongbookLinks.h"
#include "session/Session.h"
#include "util/FileLimits.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Fills every byte with a value from 0 to 255 drawn from a generator seeded with seed, so a given
// seed always yields the same record and a failing round trip can be replayed.
QByteArray RandomRecord(int length, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(length, '\0');
    for (char &b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

} // namespace

class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void recordsRoundTripEveryByte()
    {
        // Twenty seeds each give a fresh set of records of every layout, and for each layout
        // FromBytes followed by ToBytes must return exactly the bytes that were read.
        for (quint32 seed = 1; seed <= 20; ++seed) {
            // Random bytes, blanks at field ends included, must come back unchanged.
            QByteArray song = RandomRecord(ChantRecord::kLength, seed);
            // Byte 37 is the last byte of the 38-byte title field at offset 0, so a trailing blank
            // there must survive the round trip instead of being trimmed away.
            song[37] = ' ';
            QCOMPARE(ChantRecord::FromBytes(song).ToBytes(), song);
            const QByteArray admin = RandomRecord(AdminRecord::kLength, seed);
            QCOMPARE(AdminRecord::FromBytes(admin).ToBytes(), admin);
            const QByteArray general = RandomRecord(GestionRecord::kLength, seed);
            QCOMPARE(GestionRecord::FromBytes(general).ToBytes(), general);
            const QByteArray songbook = RandomRecord(RecueilRecord::kLength, seed);
            QCOMPARE(RecueilRecord::FromBytes(songbook).ToBytes(), songbook);
            const QByteArray link = RandomRecord(ChantRecueilLink::kLength, seed);
            QCOMPARE(ChantRecueilLink::FromBytes(link).ToBytes(), link);
        }
    }

    void fieldsSitWhereTheFormatSays()
    {
        ChantRecord song;
        // The title has 42 characters and its field holds 38, so only "Une très longue ligne de
        // titre de quar" is written.
        song.Titre1 = u"Une très longue ligne de titre de quarante"_s;
        song.Cle = u"Ré"_s;
        song.CopyrightAdmin = 258;
        song.SeriesLetter = u"G"_s;
        song.TextNumber = -2;
        const QByteArray bytes = song.ToBytes();
        // A song record is 303 bytes long, whatever its fields hold.
        QCOMPARE(bytes.size(), 303);
        // The accented è takes a single byte, so 38 characters fill exactly the 38 bytes.
        QCOMPARE(bytes.mid(0, 38), QByteArray("Une tr\xE8s longue ligne de titre de quar"));
        // The key field is 10 bytes at offset 260, and the 2 characters of "Ré" are followed by 8
        // blanks of padding.
        QCOMPARE(bytes.mid(260, 10), QByteArray("R\xE9        "));
        // 258 is 0x0102, stored low byte first as 02 01.
        QCOMPARE(bytes.mid(288, 2), QByteArray("\x02\x01", 2));
        // The one-byte series letter sits at 294, followed by TextNumber -2 as a 16-bit value, low
        // byte first: FE FF.
        QCOMPARE(bytes.mid(294, 3), QByteArray("G\xFE\xFF", 3));
        // Reading back gives the truncated 38-character title, not the 42 characters that were
        // set.
        QCOMPARE(ChantRecord::FromBytes(bytes).Titre1, u"Une très longue ligne de titre de quar"_s);
    }

    // The file holds one whole 303-byte song plus 100 bytes that make no whole record, and only
    // the whole record counts.
    void partialTailIsIgnoredAndKept()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Amen"_s));
        drive.AppendRaw(u"KVL-CHT"_s, QByteArray(100, 'x'));
        drive.AddLink(250, 1, 3); // a songbook beyond the table
        drive.AddLink(0, 0, 0); // a removed link
        auto session = drive.Open();
        QCOMPARE(session->database.Counts().SongCount, qint16(1));
        // Both links are counted, the dangling one and the removed one alike, because the link
        // count comes from the file and not from the validity of each link.
        QCOMPARE(session->database.Counts().LinkCount, 2);
        // Record 2 would be the 100-byte tail, so it cannot be read, and neither can a negative
        // number.
        QVERIFY(!session->database.ReadSong(2));
        QVERIFY(!session->database.ReadSong(-1));
        // Opening leaves the partial tail on disk: 303 + 100 bytes.
        QCOMPARE(QFile(drive.DataFile(u"KVL-CHT"_s)).size(), 303 + 100);
    }

    void recordWritesPastAFullDiskFail()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"KVL-CHT.RVX"_s);
        // Each write lands in the buffer: only the flush meets the full disk.
        const QList<std::function<bool(RecordFile &)>> writes {
            [](RecordFile &file) { return file.Append(QByteArray(66, 'b')); },
            [](RecordFile &file) { return file.WriteRun(2, QByteArray(66, 'c')); },
            [](RecordFile &file) { return file.Write(2, QByteArray(66, 'd')); },
        };
        for (const auto &write : writes) {
            // Each write starts again from a file that holds one 66-byte record.
            TestFiles::Write(path, QByteArray(66, 'a'));
            RecordFile file(path, 66);
            QVERIFY(file.Open());
            // The 76-byte cap leaves room for the record already present but not for a second one,
            // and every write below reaches the second record.
            const FileSizeLimit limit(66 + 10);
            QVERIFY(!write(file));
        }
    }

    void countsStopAtWhatTheFormatCanNumber_data()
    {
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<int>("handle");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("warning");
        const QString cut = u"Le fichier %1.RVX contient %2 enregistrements : seuls les 32767 "
                            u"premiers sont lus."_s;
        // One record past the 32767 limit is enough to clip the count and raise the warning.
        QTest::newRow("songs") << u"KVL-CHT"_s << int(DataFile::Cht) << 32768 << 32767
                               << cut.arg(u"KVL-CHT"_s).arg(32768);
        QTest::newRow("administrators") << u"KVG-ADMT"_s << int(DataFile::Admt) << 40000 << 32767
                                        << cut.arg(u"KVG-ADMT"_s).arg(40000);
        // 65537 kept in 16 bits would become 65537 - 65536 = 1, so the count must stop at 32767
        // and must not wrap.
        QTest::newRow("themes, a count that would wrap to 1")
            << u"KVL-THM"_s << int(DataFile::Thm) << 65537 << 32767
            << cut.arg(u"KVL-THM"_s).arg(65537);
        QTest::newRow("saved lists") << u"KVL-LST"_s << int(DataFile::Lst) << 32768 << 32767
                                     << cut.arg(u"KVL-LST"_s).arg(32768);
        // All 201 songbooks are counted, but only the first 200 have an abbreviation, and that is
        // the only thing the warning reports.
        QTest::newRow("songbooks past the abbreviations")
            << u"KVL-REC"_s << int(DataFile::Rec) << 201 << 201
            << u"Le fichier KVL-REC.RVX contient 201 recueils : seuls les 200 premiers ont une "
               u"abréviation."_s;
        // Exactly 200 songbooks is within the limit, so no warning is expected.
        QTest::newRow("songbooks at the limit")
            << u"KVL-REC"_s << int(DataFile::Rec) << 200 << 200 << QString();
    }

    void countsStopAtWhatTheFormatCanNumber()
    {
        QFETCH(QString, baseName);
        QFETCH(int, handle);
        QFETCH(int, records);
        QFETCH(int, count);
        QFETCH(QString, warning);
        FixtureDrive drive;
        // The record length comes from the file table, so every row gets a file of exactly records
        // whole blank records.
        const int length = InfoOf(DataFile(handle)).recordLength;
        drive.AppendRaw(baseName, QByteArray(qsizetype(records) * length, ' '));
        QStringList warnings;
        // The warning sink collects the lines raised while opening, and the previous sink is
        // restored right after, so other tests are unaffected.
        const FileLimits::WarningSink previous = FileLimits::SetWarningSink(
            [&warnings](const QString &line) { warnings.append(line); });
        auto session = drive.Open();
        FileLimits::SetWarningSink(previous);
        Database &db = session->database;
        // The saved lists are numbered by their count, though any of their records may be read.
        QCOMPARE(DataFile(handle) == DataFile::Lst ? db.Counts().SavedListCount
                                                   : db.CountLimit(DataFile(handle)),
            count);
        // Opening may raise the same warning more than once, so only the distinct lines are
        // compared.
        warnings.removeDuplicates();
        QCOMPARE(warnings, warning.isEmpty() ? QStringList() : QStringList { warning });
        // The records past the count are no records, and nothing is added after them.
        if (DataFile(handle) == DataFile::Cht)
            QVERIFY(!db.ReadSong(count + 1));
        if (DataFile(handle) == DataFile::Thm)
            QCOMPARE(db.AppendRecord(DataFile::Thm, QByteArray(length, 'x')), 0);
        // Neither the clipping nor the refused append changes the file size.
        QCOMPARE(QFile(drive.DataFile(baseName)).size(), qint64(records) * length);
    }

    void recordArrayReadsTypedRecordsAndWritesOneBack()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Amen"_s));
        drive.AddSong(FixtureDrive::Song(u"Gloire"_s));
        drive.AppendRaw(u"KVL-CHT"_s, QByteArray(100, 'x'));
        auto session = drive.Open();
        RecordArray<DataFile::Cht> songs(session->database);
        // The array is readable and counts 2 whole songs, and the 100-byte tail is ignored.
        QVERIFY(songs.IsReadable());
        QCOMPARE(songs.Count(), 2);
        QCOMPARE(songs.At(2).Titre1, u"Gloire"_s);
        ChantRecord changed = songs.At(1);
        changed.Titre1 = u"Alléluia"_s;
        // WriteBack goes through to the database, so a later ReadSong sees the new title.
        QVERIFY(songs.WriteBack(1, changed));
        QCOMPARE(songs.At(1).Titre1, u"Alléluia"_s);
        QCOMPARE(session->database.ReadSong(1)->Titre1, u"Alléluia"_s);
        // Record 3 would be the partial tail, so writing it back is refused and the file size
        // stays at 2 × 303 + 100.
        QVERIFY(!songs.WriteBack(3, changed));
        QCOMPARE(QFile(drive.DataFile(u"KVL-CHT"_s)).size(), 2 * 303 + 100);
    }

    void songbookLinksSkipRemovedAndDanglingLinks()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Amen"_s));
        drive.AddSong(FixtureDrive::Song(u"Gloire"_s));
        drive.AddSongbook(u"Chants"_s, u"CHR"_s);
        // The arguments are songbook, song and number in the songbook, as the comments below show.
        drive.AddLink(1, 2, 12);
        drive.AddLink(0, 0, 0); // removed
        drive.AddLink(2, 1, 3); // a songbook the file does not hold
        drive.AddLink(1, 3, 4); // a song the file does not hold
        drive.AddLink(1, 1, 5);
        auto session = drive.Open();
        QList<int> seen;
        // Only the links (1,2,12) and (1,1,5) name a songbook and a song that both exist, and they
        // come in file order; returning true from the callback lets the walk go on.
        SongbookLinks(session->database).ForEach([&](const ChantRecueilLink &link) {
            seen.append(link.NumberInSongbook);
            return true;
        });
        QCOMPARE(seen, QList<int>({ 12, 5 }));
    }

    void newFolderStartsEmpty()
    {
        FixtureDrive drive(u"ABC"_s);
        auto session = drive.Open();
        const DatabaseCounts &n = session->database.Counts();
        // A new folder holds no records at all, so the sum of every count is zero.
        QCOMPARE(n.SongCount + n.AdministratorCount + n.SongbookCount + n.ThemeCount
                + n.SavedListCount + n.LinkCount,
            0);
        // Opening creates each of these 13 files, even though every one of them stays empty.
        for (const char *name :
            { "KVG-ADMT", "KVL-CHT", "KVL-TIT", "KVL-OCHT", "KVL-OCLE", "KVL-REC", "KVL-CREC",
                "KVL-THM", "KVL-LST", "KVG-CPR", "KVL-1CPR", "KVL-2CPR", "KVL-PLP" })
            QVERIFY2(QFile::exists(drive.DataFile(QString::fromLatin1(name))), name);
        QCOMPARE(session->Caption(), u"Cantrelo 2007 [Fournisseur d'essai]"_s);
    }

    void onlyIndexesWithWrongCountsAreRebuilt()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Bonjour"_s));
        drive.AddSong(FixtureDrive::Song(u"Amen"_s, u"Bach"_s));
        // The first open builds the title index and both order files from the two songs.
        drive.Open(); // builds all three
        // Stale but well-counted order files are left alone; a missing title index is rebuilt.
        const QByteArray staleOrder("\x01\x00\x01\x00", 4);
        for (const char *name : { "KVL-OCHT", "KVL-OCLE" }) {
            QFile f(drive.DataFile(QString::fromLatin1(name)));
            f.open(QIODevice::WriteOnly);
            f.write(staleOrder);
        }
        QFile::remove(drive.DataFile(u"KVL-TIT"_s));
        auto session = drive.Open();
        QCOMPARE(session->database.ReadTitleLine(2), u"Amen       (Bach)"_s.leftJustified(65));
        // The order files had the right count, so they were not rebuilt and still hold the wrong
        // order.
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-OCHT"_s)), staleOrder);
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-OCLE"_s)), staleOrder);
        // A wrong count is repaired.
        QFile::resize(drive.DataFile(u"KVL-OCHT"_s), 2);
        drive.Open();
        QCOMPARE(
            TestFiles::Bytes(drive.DataFile(u"KVL-OCHT"_s)), QByteArray("\x02\x00\x01\x00", 4));
    }

    void themeMarksGrowWithTheSongs()
    {
        FixtureDrive drive;
        for (int i = 0; i < 3; ++i)
            drive.AddSong(FixtureDrive::Song(u"Chant"_s));
        drive.AppendRaw(u"KVL-THM"_s, QByteArray(60, ' '));
        // The marks file for theme 2 starts with a single mark, for song 1.
        QFile marks(drive.DataFolder() + u"/LTM2.RVX"_s);
        marks.open(QIODevice::WriteOnly);
        marks.write("O");
        marks.close();
        auto session = drive.Open();
        auto file = session->database.OpenThemeMarks(2);
        QCOMPARE(file->Count(), 3);
        // Opening grows the marks to one per song: the existing O is kept, and songs 2 and 3 get
        // N.
        QCOMPARE(file->ReadAll(), QByteArray("ONN"));
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
