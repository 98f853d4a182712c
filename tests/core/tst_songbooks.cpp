// Songbooks and numbers in songbooks: the abbreviation rule, the 200 limit, a song's link found,
// reused, appended and removed record-exact, and damaged files read without harm.

#include "FixtureDrive.h"
#include "TestFiles.h"
#include "Unprivileged.h"
#include "collections/SongbookNumbers.h"
#include "collections/SongbookSongs.h"
#include "collections/Songbooks.h"
#include "records/RecordArray.h"
#include "session/Session.h"
#include "songs/SongLookup.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Songbook fields for Add and Modify: name, abbreviation, a fixed publisher name, and InUse as "O"
// or "N".
RecueilRecord Fields(const QString &name, const QString &abbreviation, bool inUse = true)
{
    RecueilRecord r;
    r.NomRecueil = name;
    r.NomAbregeDuRecueil = abbreviation;
    r.NomEditeur = u"Éditeur"_s;
    r.InUse = inUse ? u"O"_s : u"N"_s;
    return r;
}

// One link as stored in KVL-CREC: songbook, song and number as three qint16 values. That makes six
// bytes per record, which the offsets (record - 1) × 6 below rely on.
QByteArray LinkBytes(int songbook, int song, int number)
{
    return ChantRecueilLink { qint16(songbook), qint16(song), qint16(number) }.ToBytes();
}

// Which bytes differ, as (offset, length) of the one changed stretch; (-1, 0) when none.
std::pair<qsizetype, qsizetype> ChangedStretch(const QByteArray &before, const QByteArray &after)
{
    // Offsets of the first and last differing byte, with first at -1 while no difference has been
    // found.
    qsizetype first = -1, last = -1;
    // Runs to the end of the longer array, so bytes that only one side has count as changed.
    for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i >= before.size() || i >= after.size() || before[i] != after[i]) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    // The stretch covers everything from the first to the last difference: before "abcd" and after
    // "aXcY" give (1, 3), with the unchanged "c" included.
    return { first, first < 0 ? 0 : last - first + 1 };
}

} // namespace

// Each slot builds its own drive, so no change carries over between slots or data rows.
class TestSongbooks : public QObject
{
    Q_OBJECT

    // Songs 1-9; CHR (1) holds song 2 as 12 and song 3 as 0; DUO (2) holds song 4 as 12; a
    // removed link (record 3) and a half-zero link (record 5, never free).
    static void Build(FixtureDrive &drive)
    {
        // Songs 1 to 9.
        for (int i = 1; i <= 9; ++i)
            drive.AddSong(FixtureDrive::Song(u"Chant "_s + QString::number(i)));
        drive.AddSongbook(u"Chants d'Ici"_s, u"CHR"_s);
        // DUO is added as not in use.
        drive.AddSongbook(u"Duo"_s, u"DUO"_s, false);
        drive.AddLink(1, 2, 12);
        drive.AddLink(1, 3, 0);
        // Record 3 is all zero, a free record.
        drive.AddLink(0, 0, 0);
        drive.AddLink(2, 4, 12);
        // Record 5 has songbook 0 but its song and number are set.
        drive.AddLink(0, 5, 3);
    }

    // Path of the link file KVL-CREC.
    QString Crec(const FixtureDrive &drive) const { return drive.DataFile(u"KVL-CREC"_s); }

private slots:
    // The refused rows are empty or blank, or read as numbers with a sign, leading zeros, an
    // exponent, blanks or a comma. INF and NAN are accepted as names.
    void abbreviations_data()
    {
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<bool>("accepted");
        for (const char *refused : { "", "   ", "123", "007", "-5", "1E3", "12 ", " 4,5" })
            QTest::newRow(refused) << QString::fromLatin1(refused) << false;
        for (const char *accepted : { "A12", "12A", "INF", "NAN", "CHR" })
            QTest::newRow(accepted) << QString::fromLatin1(accepted) << true;
    }
    // The validator, Add and Modify must agree on each abbreviation. A refusal leaves KVL-REC byte
    // for byte as it was and the songbook count at 2.
    void abbreviations()
    {
        QFETCH(QString, abbreviation);
        QFETCH(bool, accepted);
        QCOMPARE(Songbooks::IsValidAbbreviation(abbreviation), accepted);

        FixtureDrive drive;
        Build(drive);
        auto session = drive.Open();
        const QByteArray before = TestFiles::Bytes(drive.DataFile(u"KVL-REC"_s));
        const SongbookWrite added
            = Songbooks::Add(session->database, Fields(u"Nouveau"_s, abbreviation));
        const SongbookWrite modified
            = Songbooks::Modify(session->database, 1, Fields(u"Nouveau"_s, abbreviation));
        QCOMPARE(added.Ok(), accepted);
        QCOMPARE(modified.Ok(), accepted);
        if (!accepted) {
            QCOMPARE(
                added.message, u"Un nom abrégé de recueil ne doit être ni vide, ni numérique"_s);
            QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-REC"_s)), before);
            QCOMPARE(session->database.Counts().SongbookCount, 2);
        }
    }

    // Add cuts the name to 35 characters and the abbreviation to 8, keeps the in-use flag given
    // and sets publisher number 0. It also updates the abbreviation table and grows KVL-REC by one
    // 66-byte record.
    void addingKeepsTextsAsGivenAndTheTableInStep()
    {
        FixtureDrive drive;
        Build(drive);
        auto session = drive.Open();
        Database &db = session->database;
        const SongbookWrite added = Songbooks::Add(db,
            Fields(u"Un nom de recueil beaucoup trop long pour sa place"_s, u"Neuf12345"_s, false));
        QVERIFY(added.Ok());
        QCOMPARE(added.songbook, 3);
        QCOMPARE(db.Counts().SongbookCount, 3);
        const RecueilRecord stored = *db.ReadSongbook(3);
        QCOMPARE(stored.PublisherNumber, 0);
        QCOMPARE(stored.NomRecueil, u"Un nom de recueil beaucoup trop lon"_s);
        QCOMPARE(stored.NomAbregeDuRecueil, u"Neuf1234"_s);
        QCOMPARE(stored.InUse, u"N"_s);
        QCOMPARE(db.Abbreviations().At(3), u"Neuf1234"_s);
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-REC"_s)).size(), 3 * 66);
    }

    // Renaming CHR to ICI must change only the abbreviation field of record 1 and make every link
    // of songbook 1 answer to the new name.
    void renamedAbbreviationChangesEveryReference()
    {
        FixtureDrive drive;
        Build(drive);
        drive.AddLink(1, 7, 40);
        // A publisher's songbook, whose publisher number is kept.
        QByteArray songbooks = TestFiles::Bytes(drive.DataFile(u"KVL-REC"_s));
        // Writes publisher number 7 into the first byte of record 1; Modify must leave it as it
        // is.
        songbooks[0] = 7;
        TestFiles::Write(drive.DataFile(u"KVL-REC"_s), songbooks);
        auto session = drive.Open();
        Database &db = session->database;
        const QByteArray before = TestFiles::Bytes(drive.DataFile(u"KVL-REC"_s));
        RecueilRecord fields = *db.ReadSongbook(1);
        fields.NomAbregeDuRecueil = u"ICI"_s;
        QVERIFY(Songbooks::Modify(db, 1, fields).Ok());
        const QByteArray after = TestFiles::Bytes(drive.DataFile(u"KVL-REC"_s));
        const auto [offset, length] = ChangedStretch(before, after);
        // The change must stay within bytes 37 to 44 of the first record.
        QVERIFY(offset >= 37 && offset + length <= 45); // the abbreviation field only
        QCOMPARE(SongLookup::ResolveReference(db, u"ICI 12"_s).song, 2);
        QCOMPARE(SongLookup::ResolveReference(db, u"ICI 40"_s).song, 7);
        // The old name no longer resolves.
        QCOMPARE(SongLookup::ResolveReference(db, u"CHR 12"_s).song, 0);
    }

    // record is the 1-based link record rewritten and bytes its expected six bytes; every other
    // byte of KVL-CREC must stay as it was.
    void numbers_data()
    {
        QTest::addColumn<int>("songbook");
        QTest::addColumn<int>("song");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("record"); // the link written, 0 when nothing is
        QTest::addColumn<QByteArray>("bytes");
        const QString taken = u"Un autre chant du recueil porte déjà le numéro "_s;
        QTest::newRow("its own number again")
            << 1 << 2 << u"12"_s << QString() << 1 << LinkBytes(1, 2, 12);
        // The number is compared after trimming, and song 2 already holds 12 in CHR.
        QTest::newRow("another song's number")
            << 1 << 5 << u" 12 "_s << taken + u"12"_s << 0 << QByteArray();
        // Song 3 holds 0 in CHR, so 0 counts as taken too.
        QTest::newRow("0 twice") << 1 << 6 << u"0"_s << taken + u"0"_s << 0 << QByteArray();
        // "007" is read as 7 and goes into the first free record, record 3.
        QTest::newRow("007 into the free link")
            << 1 << 6 << u"007"_s << QString() << 3 << LinkBytes(1, 6, 7);
        // Numbers need only be unique within a songbook, and 0 is free in DUO.
        QTest::newRow("same number, other songbook")
            << 2 << 2 << u"0"_s << QString() << 3 << LinkBytes(2, 2, 0);
        // Song 3 already has a link in record 2, so its number is overwritten there; -32768 still
        // fits in a qint16.
        QTest::newRow("changed in place")
            << 1 << 3 << u"-32768"_s << QString() << 2 << LinkBytes(1, 3, -32768);
        // 40000 lies outside the qint16 range, and the other rows are not whole numbers.
        for (const char *bad : { "40000", "9E9", "INF", "NAN", "12a", "" })
            QTest::newRow(bad) << 1 << 6 << QString::fromLatin1(bad) << u"Saisie incorrecte"_s << 0
                               << QByteArray();
    }
    // Builds the expected file by replacing one record in the original bytes, then compares the
    // whole file. It also checks that the link count stays at 5, since in these rows a write
    // either rewrites or reuses a record.
    void numbers()
    {
        QFETCH(int, songbook);
        QFETCH(int, song);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, record);
        QFETCH(QByteArray, bytes);
        FixtureDrive drive;
        Build(drive);
        auto session = drive.Open();
        Database &db = session->database;
        QByteArray expected = TestFiles::Bytes(Crec(drive));
        if (record > 0)
            expected.replace((record - 1) * 6, 6, bytes);
        const SongbookLinkPlace found = SongbookNumbers::Find(db, songbook, song);
        const SongbookNumberWrite written
            = SongbookNumbers::Store(db, found, songbook, song, typed);
        QCOMPARE(written.message, message);
        QCOMPARE(TestFiles::Bytes(Crec(drive)), expected);
        QCOMPARE(db.Counts().LinkCount, 5);
    }

    // Remove zeroes the link's six bytes. Later stores fill the free records first, in file order,
    // and only then append.
    void removedLinkIsReusedThenLinksAreAppended()
    {
        FixtureDrive drive;
        Build(drive);
        auto session = drive.Open();
        Database &db = session->database;
        const SongbookLinkPlace found = SongbookNumbers::Find(db, 1, 2);
        QCOMPARE(found.link, 1);
        QCOMPARE(found.number, 12);
        // Find gave link 1 with number 12 for song 2 in CHR.
        QVERIFY(SongbookNumbers::Remove(db, found).Ok());
        QCOMPARE(TestFiles::Bytes(Crec(drive)).left(6), QByteArray(6, '\0'));
        QVERIFY(!SongbookNumbers::Find(db, 1, 2).Exists());
        QCOMPARE(SongbookNumbers::Remove(db, SongbookNumbers::Find(db, 1, 2)).message,
            u"Ce chant n'est pas dans ce recueil."_s);

        // Records 1 and 3 are free; the half-zero record 5 is not.
        QVERIFY(SongbookNumbers::Store(db, {}, 2, 8, u"1"_s).Ok());
        QVERIFY(SongbookNumbers::Store(db, {}, 2, 9, u"2"_s).Ok());
        // The two stores filled records 1 and 3, so the count is still 5.
        QCOMPARE(db.Counts().LinkCount, 5);
        // No free record is left, so this link is appended as record 6.
        QVERIFY(SongbookNumbers::Store(db, {}, 2, 7, u"3"_s).Ok());
        QCOMPARE(db.Counts().LinkCount, 6);
        const QByteArray links = TestFiles::Bytes(Crec(drive));
        QCOMPARE(links.mid(0, 6), LinkBytes(2, 8, 1));
        QCOMPARE(links.mid(12, 6), LinkBytes(2, 9, 2));
        // Record 5 is left untouched.
        QCOMPARE(links.mid(24, 6), LinkBytes(0, 5, 3));
        QCOMPARE(links.mid(30, 6), LinkBytes(2, 7, 3));
        QCOMPARE(SongbookNumbers::Find(db, 2, 7).link, 6);
    }

    // The rows for a songbook skip links whose song lies outside 1 to 9 or whose songbook is not
    // in the file, and the list stops at 801 rows.
    void songRowsSkipDamagedLinksAndStopAfter801()
    {
        FixtureDrive drive;
        Build(drive);
        drive.AddLink(1, 10, 5); // song outside the file
        // A negative song number.
        drive.AddLink(1, -3, 6);
        drive.AddLink(9, 2, 7); // songbook outside the file
        for (int i = 0; i < 810; ++i)
            drive.AddLink(2, 1 + i % 9, 100 + i);
        auto session = drive.Open();
        Database &db = session->database;
        const std::vector<SongbookSongRow> chr = SongbookSongs::Rows(db, 1);
        // Only the two valid links of CHR remain.
        QCOMPARE(chr.size(), 2u);
        // Row text is number, title and song separated by tabs; a number of 0 shows as empty.
        QCOMPARE(chr[0].RowText(), u"12\tChant 2\t2"_s);
        QCOMPARE(chr[1].RowText(), u"\tChant 3\t3"_s);
        // Trailing blanks of the abbreviation are dropped before the number.
        QCOMPARE(SongbookSongs::Reference(u"CHR     "_s, u"12"_s), u"CHR 12"_s);
        const std::vector<SongbookSongRow> duo = SongbookSongs::Rows(db, 2);
        // DUO has 1 + 810 valid links, but the rows stop at 801: number 12 first, then 100 to 899.
        QCOMPARE(duo.size(), 801u);
        QCOMPARE(duo.front().number, 12);
        QCOMPARE(duo.back().number, 899);
        QVERIFY(SongbookSongs::Rows(db, 9).empty());
    }

    // Grows the file to 202 songbooks, beyond the 200 limit on adding.
    void over200SongbooksAreListedAndEditedButNoneAdded()
    {
        FixtureDrive drive;
        Build(drive);
        for (int i = 3; i <= 201; ++i)
            drive.AddSongbook(u"Recueil "_s + QString::number(i), u"R"_s + QString::number(i));
        QByteArray odd = Fields(u"Bizarre"_s, u"BIZ"_s).ToBytes();
        // The record's last byte becomes a lowercase "o", which the listing below does not count
        // as in use.
        odd[65] = 'o';
        drive.AppendRaw(u"KVL-REC"_s, odd);
        auto session = drive.Open();
        Database &db = session->database;
        QCOMPARE(Songbooks::List(db).size(), 202u);
        QCOMPARE(Songbooks::List(db, true).size(), 200u); // DUO and the "o" are not in use
        QVERIFY(!Songbooks::CanAdd(db));
        const QByteArray before = TestFiles::Bytes(drive.DataFile(u"KVL-REC"_s));
        QCOMPARE(Songbooks::Add(db, Fields(u"Encore"_s, u"ENC"_s)).message,
            u"Impossible d'ajouter d'autres recueils !"_s);
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-REC"_s)), before);
        // A songbook past the limit can still be edited.
        QVERIFY(Songbooks::Modify(db, 202, Fields(u"Bizarre"_s, u"BIZ2"_s)).Ok());
        QCOMPARE(db.ReadSongbook(202)->NomAbregeDuRecueil, u"BIZ2"_s);
        // The abbreviation table gives an empty string for songbook 202 even after the change,
        // while At(200) returns "R200" padded to eight characters.
        QCOMPARE(db.Abbreviations().At(202), QString());
        QCOMPARE(db.Abbreviations().At(200), u"R200    "_s);
    }

    // Read-only files and an unprivileged user make every write fail. Each call must return a
    // message starting with the write-failure text and leave the counts, the abbreviation table
    // and both files as they were.
    void failedWritesChangeNothing()
    {
        FixtureDrive drive;
        Build(drive);
        const QByteArray links = TestFiles::Bytes(Crec(drive));
        const QByteArray songbooks = TestFiles::Bytes(drive.DataFile(u"KVL-REC"_s));
        // The permissions are set while still privileged, before switching user.
        QFile::setPermissions(Crec(drive), QFile::ReadOwner | QFile::ReadGroup);
        QFile::setPermissions(drive.DataFile(u"KVL-REC"_s), QFile::ReadOwner | QFile::ReadGroup);
        Unprivileged user(drive.Drive());
        // Where no unprivileged user can be taken, the slot is skipped.
        if (!user.Active())
            QSKIP(Unprivileged::Reason());
        auto session = drive.Open();
        Database &db = session->database;
        const QString cannot = u"Impossible d'écrire le fichier "_s;
        QVERIFY(SongbookNumbers::Store(db, {}, 1, 8, u"5"_s).message.startsWith(cannot));
        QVERIFY(SongbookNumbers::Remove(db, SongbookNumbers::Find(db, 1, 2))
                    .message.startsWith(cannot));
        QVERIFY(Songbooks::Add(db, Fields(u"Encore"_s, u"ENC"_s)).message.startsWith(cannot));
        QVERIFY(Songbooks::Modify(db, 1, Fields(u"Ici"_s, u"ICI"_s)).message.startsWith(cannot));
        QCOMPARE(db.Counts().SongbookCount, 2);
        QCOMPARE(db.Counts().LinkCount, 5);
        QCOMPARE(db.Abbreviations().At(1), u"CHR     "_s);
        QCOMPARE(TestFiles::Bytes(Crec(drive)), links);
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-REC"_s)), songbooks);
    }
};

// Runs the slots under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestSongbooks)
#include "tst_songbooks.moc"
