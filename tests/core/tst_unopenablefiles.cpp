// Databases whose files cannot be opened or written: a folder in place of a data file, a
// read-only file (a database copied from a CD), a read-only text folder. Nothing crashes,
// readers see what can be read, index files are never rebuilt empty or half written, and every
// writer that fails says which file refused it.
//
// Read-only rows run as the user "nobody" when the test runs as root (see Unprivileged).

#include "FixtureDrive.h"
#include "TestFiles.h"
#include "Unprivileged.h"
#include "indexes/IndexRebuild.h"
#include "lyrics/LyricsPacking.h"
#include "lyrics/LyricsReader.h"
#include "session/Session.h"
#include "songs/SongSaver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Damage { Folder, ReadOnly };
// What the opening or the rebuild must say about the damaged file.
enum class Says { Nothing, CannotRead, CannotWrite };

const QStringList kDerived
    = { u"KVG-CADM"_s, u"KVG-OADM"_s, u"KVL-TIT"_s, u"KVL-OCHT"_s, u"KVL-OCLE"_s };

// Three songs, two administrators, a songbook with two links, a theme and a saved list, opened
// once so that every index file exists and is current.
void FillDatabase(FixtureDrive &drive)
{
    drive.AddSong(FixtureDrive::Song(u"Chant du matin"_s, u"Bach"_s, u"Ré"_s));
    drive.AddSong(FixtureDrive::Song(u"Amen"_s, {}, u"Do"_s));
    drive.AddSong(FixtureDrive::Song(u"Bénis"_s, u"Anne"_s, u"Mi"_s));
    for (const QString &code : { u"ZED"_s, u"ABC"_s }) {
        AdminRecord admin;
        admin.AdminCode = code;
        admin.AdminName = code;
        drive.AddAdministrator(admin);
    }
    drive.AddSongbook(u"Chants"_s, u"CHR"_s);
    drive.AddLink(1, 1, 12);
    drive.AddLink(1, 3, 13);
    drive.AppendRaw(u"KVL-THM"_s, QByteArray("Louange").leftJustified(30, ' '));
    drive.AppendRaw(u"KVL-LST"_s, QByteArray("Dimanche").leftJustified(40, ' '));
    drive.Open();
}

QList<qint64> Counts(const Session &session)
{
    const DatabaseCounts &n = session.database.Counts();
    return { n.SongCount, n.AdministratorCount, n.SongbookCount, n.ThemeCount, n.SavedListCount,
        n.LinkCount };
}

// The counts expected when a file reads as empty.
QList<qint64> CountsWithout(const QString &file)
{
    const QStringList counted
        = { u"KVL-CHT"_s, u"KVG-ADMT"_s, u"KVL-REC"_s, u"KVL-THM"_s, u"KVL-LST"_s, u"KVL-CREC"_s };
    QList<qint64> counts { 3, 2, 1, 1, 1, 2 };
    if (const qsizetype at = counted.indexOf(file); at >= 0)
        counts[at] = 0;
    return counts;
}

QMap<QString, QByteArray> DerivedBytes(const FixtureDrive &drive)
{
    QMap<QString, QByteArray> bytes;
    for (const QString &name : kDerived)
        bytes[name] = TestFiles::Bytes(drive.DataFile(name));
    return bytes;
}

void Spoil(const FixtureDrive &drive, const QString &file, Damage damage)
{
    const QString path = drive.DataFile(file);
    if (damage == Damage::Folder) {
        QFile::remove(path);
        QDir().mkpath(path);
        return;
    }
    // A read-only index is also one record short, so that the opening tries to rebuild it.
    if (kDerived.contains(file))
        QFile::resize(path, QFileInfo(path).size() - QFileInfo(path).size() / 3);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

QString Expected(const FixtureDrive &drive, const QString &file, Says says)
{
    const QString path = drive.DataFile(file);
    switch (says) {
    case Says::CannotRead:
        return FileResult::CannotRead(path).Message();
    case Says::CannotWrite:
        return FileResult::CannotWrite(path).Message();
    case Says::Nothing:
        break;
    }
    return {};
}

} // namespace

class TestUnopenableFiles : public QObject
{
    Q_OBJECT

private slots:
    void damagedFile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Damage>("damage");
        QTest::addColumn<Says>("opening");
        QTest::addColumn<Says>("rebuild");

        const Says read = Says::CannotRead;
        const Says write = Says::CannotWrite;
        const Says none = Says::Nothing;
        struct Row
        {
            const char *file;
            Says folderOpening, folderRebuild, readOnlyOpening, readOnlyRebuild;
        };
        const Row rows[] = {
            // Publisher and local data files: a folder reads as empty and is named; a read-only
            // file reads normally. The index rebuild names the sources it cannot read.
            { "KVG-GEST", none, none, none, none },
            { "KVG-ADMT", read, read, none, none },
            { "KVL-CHT", read, read, none, none },
            { "KVL-REC", read, none, none, none },
            { "KVL-CREC", read, none, none, none },
            { "KVL-THM", read, none, none, none },
            { "KVL-LST", read, none, none, none },
            // Index files: neither a folder nor a read-only file can be rebuilt.
            { "KVG-CADM", write, write, write, write },
            { "KVG-OADM", write, write, write, write },
            { "KVL-TIT", write, write, write, write },
            { "KVL-OCHT", write, write, write, write },
            { "KVL-OCLE", write, write, write, write },
        };
        for (const Row &row : rows) {
            const QString file = QString::fromLatin1(row.file);
            QTest::addRow("%s folder", row.file)
                << file << Damage::Folder << row.folderOpening << row.folderRebuild;
            QTest::addRow("%s read-only", row.file)
                << file << Damage::ReadOnly << row.readOnlyOpening << row.readOnlyRebuild;
        }
    }

    void damagedFile()
    {
        QFETCH(QString, file);
        QFETCH(Damage, damage);
        QFETCH(Says, opening);
        QFETCH(Says, rebuild);
        FixtureDrive drive;
        FillDatabase(drive);
        Spoil(drive, file, damage);
        const QMap<QString, QByteArray> derived = DerivedBytes(drive);
        Unprivileged user(drive.Drive());
        if (!user.Active())
            QSKIP(Unprivileged::Reason());

        FileResult opened;
        auto session = drive.Open(&opened);
        QCOMPARE(opened.Message(), Expected(drive, file, opening));
        QCOMPARE(Counts(*session), CountsWithout(damage == Damage::Folder ? file : QString()));
        QCOMPARE(DerivedBytes(drive), derived);

        const FileResult rebuilt = IndexRebuild::RebuildAllIndexes(session->database);
        if (rebuild == Says::Nothing)
            QVERIFY2(rebuilt.Ok(), qPrintable(rebuilt.Message()));
        else
            QVERIFY2(rebuilt.Message().contains(Expected(drive, file, rebuild)),
                qPrintable(rebuilt.Message()));
        QCOMPARE(DerivedBytes(drive), derived);
    }

    void readOnlySongFileRefusesAWriterOnly()
    {
        FixtureDrive drive;
        FillDatabase(drive);
        Spoil(drive, u"KVL-CHT"_s, Damage::ReadOnly);
        Unprivileged user(drive.Drive());
        if (!user.Active())
            QSKIP(Unprivileged::Reason());
        const QByteArray songs = TestFiles::Bytes(drive.DataFile(u"KVL-CHT"_s));
        auto session = drive.Open();
        Database &db = session->database;
        const std::optional<SongEdit> edit = SongSaver::Modify(db, 2);
        QVERIFY(edit);
        QCOMPARE(edit->boxes.Titre1, u"Amen"_s);
        SongBoxes boxes = edit->boxes;
        boxes.Titre1 = u"Alléluia"_s;
        boxes.lyrics = u"Gloire"_s;
        FileResult failure;
        QVERIFY(!SongSaver::Save(db, *edit, boxes, &failure));
        QCOMPARE(
            failure.Message(), FileResult::CannotWrite(drive.DataFile(u"KVL-CHT"_s)).Message());
        QVERIFY(!db.WriteSong(4, db.ReadSong(1).value()));
        QCOMPARE(db.Counts().SongCount, qint16(3));
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-CHT"_s)), songs);
        // The lyrics were not written without their record.
        QCOMPARE(QDir(drive.TextFolder()).entryList(QDir::Files), QStringList());
    }

    void packingStopsWhenTheTitleOrderCannotBeWritten()
    {
        FixtureDrive drive;
        FillDatabase(drive);
        drive.WriteText(drive.TextFolder() + u"/PRG1.TXT"_s, { u"Texte"_s });
        const QString store = drive.DataFile(u"KVL-1CPR"_s);
        const QByteArray before = TestFiles::Bytes(store);
        Spoil(drive, u"KVL-OCHT"_s, Damage::Folder);
        auto session = drive.Open();
        const PackingResult result = LyricsPacking::Textes_En_1_Fichier(session->database);
        QVERIFY(!result.ok);
        QVERIFY2(result.message.contains(
                     FileResult::CannotWrite(drive.DataFile(u"KVL-OCHT"_s)).Message()),
            qPrintable(result.message));
        QCOMPARE(TestFiles::Bytes(store), before);
        QVERIFY(QFile::exists(drive.TextFolder() + u"/PRG1.TXT"_s));
    }

    void packedLyricsReadFromTheStoreWhenTheFolderIsReadOnly()
    {
        FixtureDrive drive;
        FillDatabase(drive);
        TestFiles::Write(drive.DataFile(u"KVL-1CPR"_s),
            "$$\\Oreun\\Kvl-Txt.RVX\\PRG1.TXT\r\nGloire\r\n\r\nAmen\r\n\xA9 2001 Moi\r\n");
        QFile::setPermissions(drive.TextFolder(),
            QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                | QFile::ReadOther | QFile::ExeOther);
        Unprivileged user(drive.Drive());
        if (!user.Active())
            QSKIP(Unprivileged::Reason());
        auto session = drive.Open();
        const SongLyrics lyrics
            = LyricsReader::ReadSongLyrics(session->database, *session->database.ReadSong(1));
        QCOMPARE(lyrics.lines, QStringList({ u"Gloire"_s, QString(), u"Amen"_s }));
        QCOMPARE(lyrics.copyright.L1, u"© 2001 Moi"_s);
        // Nothing was left in the folder, not even a partly written file.
        QCOMPARE(QDir(drive.TextFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestUnopenableFiles)
#include "tst_unopenablefiles.moc"
