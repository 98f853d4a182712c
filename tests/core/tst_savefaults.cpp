// Every save under a failing disk: the Nth write, commit, rename or removal fails, for N = 1, 2,
// … until the save goes through. After each failure the caller was told, every file of the
// drive holds its old bytes or the bytes a clean save leaves, the files a failed save replaces
// whole hold their old bytes, and the database opens with the text of every song unchanged.

#include "FixtureDrive.h"
#include "FixtureMedium.h"
#include "TestFiles.h"
#include "indexes/IndexRebuild.h"
#include "lists/PersonalListFile.h"
#include "lyrics/LyricsFiles.h"
#include "lyrics/LyricsPacking.h"
#include "lyrics/LyricsReader.h"
#include "lyrics/LyricsWriter.h"
#include "maintenance/Backup.h"
#include "maintenance/DatabaseUpdate.h"
#include "maintenance/Restore.h"
#include "maintenance/TextExport.h"
#include "projection/SongCfgFile.h"
#include "search/ConcordanceBuilder.h"
#include "session/Session.h"
#include "util/SafeSave.h"
#include "util/SaveFaults.h"
#include "util/TextFile.h"

#include <QDir>
#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each text in the stored files starts with a line made of kHeader and a text file name, followed
// by that text's lines; the KVG-CPR block written below holds two such texts one after the other.
const QString kHeader = u"$$\\Oreun\\Kvl-Txt.RVX\\"_s;
// The settings case lists this name in keptWhole, and keptWhole paths are looked up in the
// snapshot maps, so it has to be spelled as those keys are.
const QString kSettings = QString::fromLatin1(Settings::kFileName);

// Four songs, their texts in every place a text can be: the local store, a loose file, the
// user's store and the publisher's store only.
void Populate(FixtureDrive &drive)
{
    drive.AddSong(FixtureDrive::Song(u"Premier"_s, {}, u"Do"_s));
    drive.AddSong(FixtureDrive::Song(u"Second"_s));
    // Song 3 carries series letter S, and its text is stored under PRS3.TXT where the others use
    // PRG names.
    ChantRecord mine = FixtureDrive::Song(u"Mien"_s);
    mine.SeriesLetter = u"S"_s;
    drive.AddSong(mine);
    drive.AddSong(FixtureDrive::Song(u"Quatrième"_s));
    drive.AddSongbook(u"Recueil"_s, u"REC"_s);
    drive.AddLink(1, 1, 12);
    // Song 1 has a text both here ("un") and in KVG-CPR ("ancien un"), so the reader must pick
    // one; Texts records whichever it returns, and the check only needs that pick to stay the same
    // after a failed save.
    drive.WriteText(drive.DataFile(u"KVL-1CPR"_s), { kHeader + u"PRG1.TXT"_s, u"un"_s });
    drive.WriteText(drive.TextFolder() + u"/PRG2.TXT"_s, { u"deux"_s, u"© 1990 Moi"_s });
    drive.WriteText(drive.DataFile(u"KVL-2CPR"_s), { kHeader + u"PRS3.TXT"_s, u"trois"_s });
    // Song 4's text exists only in KVG-CPR, beside a second copy of song 1's text.
    drive.WriteText(drive.DataFile(u"KVG-CPR"_s),
        { kHeader + u"PRG1.TXT"_s, u"ancien un"_s, kHeader + u"PRG4.TXT"_s, u"quatre"_s });
}

// A populated fixture drive with a session already open on it. The untouched reference and each
// Attempt build their own, so no file or session state passes from one attempt to the next.
struct Drive
{
    Drive()
    {
        Populate(drive);
        // Populate runs first so the session opens on the four songs and their texts.
        session = drive.Open();
    }
    // Snapshots are taken below this folder, and keptWhole paths are relative to it.
    QString Oreun() const { return drive.Drive() + u"/Oreun"_s; }

    FixtureDrive drive;
    std::unique_ptr<Session> session;
};

// One kind of save driven under faults: what save returns is checked against what the drive holds
// afterwards.
struct SaveCase
{
    // Makes what the save needs (an archive, a medium) before the drive is photographed.
    std::function<void(Drive &)> prepare;
    // True when the caller was told the save went through.
    std::function<bool(Drive &)> save;
    // Files a failed save leaves with their old bytes, relative to Oreun.
    QStringList keptWhole;
};

QString Archive(const Drive &d)
{
    return d.drive.Drive() + u"/archive.zip"_s;
}

// ReplaceFolderFiles takes a callback, so the callback stores replace's result in ok; if the
// callback were never run, false would be returned.
bool ReplacingFiles(Drive &d, const std::function<bool()> &replace)
{
    bool ok = false;
    d.session->ReplaceFolderFiles([&] { ok = replace(); }, false);
    return ok;
}

const QMap<QString, SaveCase> &Cases()
{
    // Static, so it is built once and shared by the row list and every row; keys() yields the rows
    // in QMap order, sorted by name.
    static const QMap<QString, SaveCase> cases {
        { u"settings"_s,
            { {},
                [](Drive &d) {
                    // A value is changed first so that the clean save's file differs from the old
                    // one.
                    d.session->settings.ScreenFontName = u"Times New Roman"_s;
                    // With kSettings in keptWhole, a save that reports failure must leave the
                    // settings file with exactly its previous bytes.
                    return d.session->settings.Save(d.Oreun() + u'/' + kSettings);
                },
                { kSettings } } },
        { u"list settings"_s,
            { {},
                [](Drive &d) {
                    d.session->listSettings.SavedListNumber = 7;
                    // keptWhole is empty here, so a failed save only has to leave each file either
                    // old or as the clean save leaves it.
                    return d.session->listSettings.Save(d.session->ListSettingsPath());
                },
                {} } },
        { u"personal list"_s,
            { {},
                [](Drive &d) {
                    const QString path = PersonalListFile::PathIn(d.session->folders);
                    return PersonalListFile::Save(path, PersonalListFile::Rows({ u"2"_s, u"4"_s }))
                        .Ok();
                },
                {} } },
        { u"lyrics file"_s,
            { {},
                [](Drive &d) {
                    return LyricsWriter::Write(d.session->folders,
                        LyricsFiles::LyricsFilePath(
                            d.session->folders, *d.session->database.ReadSong(2)),
                        u"deux\nnouveau"_s, { u"© 2024 Moi"_s });
                },
                { u"Kvl-Txt.RVX/PRG2.TXT"_s } } },
        { u"projection file"_s,
            { {},
                [](Drive &d) {
                    return SongCfgFile::Write(SongCfgFile::PathOf(d.session->folders, 2),
                        { u"image.bmp"_s, u"255"_s, u"N12N"_s, u"Arial"_s });
                },
                {} } },
        { u"index rebuild"_s,
            { {},
                [](Drive &d) { return IndexRebuild::RebuildAllIndexes(d.session->database).Ok(); },
                {} } },
        { u"concordance"_s,
            { {},
                [](Drive &d) {
                    return ConcordanceBuilder::RebuildConcordance(
                        d.session->database, Progress::None())
                        .Ok();
                },
                {} } },
        { u"packing"_s,
            { {},
                [](Drive &d) { return LyricsPacking::Textes_En_1_Fichier(d.session->database).ok; },
                {} } },
        { u"export"_s,
            { {},
                [](Drive &d) {
                    // The export folder lies under Oreun, so its files enter the snapshots and
                    // each must either be absent as before or match the clean export.
                    return TextExport::Write(d.session->database, TextExport::Kind::ChantsDetail,
                        d.Oreun() + u"/Mes chants"_s, Progress::None())
                        .ok;
                },
                {} } },
        { u"backup"_s,
            { {},
                [](Drive &d) {
                    // The archive lies under Oreun; Files drops .zip paths, but keptWhole is
                    // checked on the unfiltered before/after snapshots, so a failed backup must
                    // leave no copie.zip, as there was none before.
                    const QString destination = d.Oreun() + u"/copie.zip"_s;
                    // The callback supplies the destination path; its argument is ignored.
                    return Backup(d.session->database)
                               .Run([&](const QString &) { return destination; })
                               .status
                        == BackupResult::Status::Done;
                },
                { u"copie.zip"_s } } },
        { u"restore"_s,
            { [](Drive &d) {
                 // The archive holds other texts than the drive, so that a restore shows.
                 const QString archive = Archive(d);
                 Backup(d.session->database).Run([&](const QString &) { return archive; });
                 // The data files are closed and the drive opened again, so the Attempt that
                 // follows starts from a fresh opening after the backup.
                 d.session->database.CloseAllDataFiles();
                 d.session = d.drive.Open();
             },
                [](Drive &d) {
                    return ReplacingFiles(d, [&] {
                        // Restore runs inside ReplacingFiles, so ReplaceFolderFiles wraps the
                        // files it replaces.
                        return Restore(d.session->folders, Progress::None()).Run(Archive(d)).status
                            == RestoreResult::Status::Done;
                    });
                },
                {} } },
        { u"update"_s,
            { [](Drive &d) { FixtureMedium medium(d.drive.Drive() + u"/support"_s); },
                [](Drive &d) {
                    return ReplacingFiles(d, [&] {
                        const UpdateSource source
                            = UpdateSource::Folder(d.drive.Drive() + u"/support"_s);
                        return DatabaseUpdate(d.session->folders, Progress::None())
                                   .Run(source, UpdateMerge::FieldsOf(u"OOOOOOO"_s))
                                   .status
                            == UpdateResult::Status::Done;
                    });
                },
                {} } },
    };
    return cases;
}

// Every file below Oreun but the archives, whose entries carry the time they were made.
QMap<QString, QByteArray> Files(const Drive &d)
{
    QMap<QString, QByteArray> files = TestFiles::Snapshot(d.Oreun());
    // Removes every .zip path, so archives never enter the old-or-clean comparison.
    files.removeIf([](const auto &file) { return file.key().endsWith(u".zip"_s); });
    return files;
}

// The text of every song with its first copyright line, read through a new opening.
QList<QStringList> Texts(Drive &d)
{
    // The old session is dropped before a new one opens, so texts come from a fresh opening and
    // not from the session that did the save.
    d.session.reset();
    d.session = d.drive.Open();
    QList<QStringList> texts;
    Database &db = d.session->database;
    // Songs are numbered from 1 to SongCount inclusive.
    for (int song = 1; song <= db.Counts().SongCount; ++song) {
        const SongLyrics lyrics = LyricsReader::ReadSongLyrics(db, *db.ReadSong(song));
        texts.append(lyrics.lines + QStringList { lyrics.copyright.L1 });
    }
    return texts;
}

// A drive made ready for the save, with the fault armed on its nth step (none for 0).
struct Attempt
{
    // The order matters: prepare, photograph, arm, save, read fired, disarm, photograph, reopen.
    // Disarming before the second snapshot and Texts keeps reading and reopening from tripping the
    // fault.
    Attempt(const SaveCase &c, int n)
    {
        if (c.prepare)
            c.prepare(d);
        // Taken after prepare, so the archive or medium a case makes is not counted as a change
        // made by the save.
        before = TestFiles::Snapshot(d.Oreun());
        // n = 1 makes the first write, commit, rename or removal fail, n = 2 the second, and so
        // on; 0 arms nothing.
        SaveFaults::FailAt(n);
        ok = c.save(d);
        // False when the save finished before reaching its nth step; the test loop stops there.
        fired = SaveFaults::Fired();
        SaveFaults::FailAt(0);
        after = TestFiles::Snapshot(d.Oreun());
        texts = Texts(d);
        // Once opened again: an index whose rebuild failed is rebuilt by the next opening.
        files = Files(d);
    }

    // Built before the constructor body runs, so every attempt starts on its own freshly populated
    // drive.
    Drive d;
    QMap<QString, QByteArray> before;
    bool ok = false;
    bool fired = false;
    QMap<QString, QByteArray> after;
    QList<QStringList> texts;
    QMap<QString, QByteArray> files;
};

} // namespace

class TestSaveFaults : public QObject
{
    Q_OBJECT

private slots:
    void failedSaveKeepsEveryText_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : Cases().keys())
            QTest::newRow(qPrintable(name)) << name;
    }

    void failedSaveKeepsEveryText()
    {
        QFETCH(QString, name);
        // The row's name picks its case from the same static map that produced the rows.
        const SaveCase &c = Cases()[name];
        // untouched is prepared like an attempt but never saved; oldTexts and old are what a
        // failed save must leave.
        Drive untouched;
        if (c.prepare)
            c.prepare(untouched);
        // Texts reopens untouched, so old is photographed after the same reopening that Attempt
        // does before taking files.
        const QList<QStringList> oldTexts = Texts(untouched);
        const QMap<QString, QByteArray> old = Files(untouched);
        // n = 0: no fault; its files and texts are what a successful save must leave.
        const Attempt clean(c, 0);
        QVERIFY(clean.ok);

        // For example, a save with three faultable steps gives failing attempts n = 1, 2 and 3; n
        // = 4 fires nothing and ends the loop.
        for (int n = 1;; ++n) {
            Attempt faulty(c, n);
            if (!faulty.fired) {
                // With no fault fired the save met no failure, so it must report success.
                QVERIFY(faulty.ok);
                break;
            }
            const QByteArray at = "fault " + QByteArray::number(n) + ", ";
            // The union also covers paths present in only one state, so a stray or missing file is
            // caught.
            QStringList paths = faulty.files.keys() + old.keys() + clean.files.keys();
            paths.removeDuplicates();
            for (const QString &path : paths) {
                // Equal means present in both or in neither, with equal bytes; value returns an
                // empty array for a missing path.
                const auto same = [&](const QMap<QString, QByteArray> &other) {
                    return faulty.files.contains(path) == other.contains(path)
                        && faulty.files.value(path) == other.value(path);
                };
                // Each file is checked on its own, so a failed save may leave some files old and
                // others as the clean save leaves them.
                QVERIFY2(same(old) || same(clean.files), at + path.toUtf8());
            }
            // Checked only when the save reported failure; a save that reports success despite the
            // fault is held to the clean texts below instead.
            for (const QString &path : faulty.ok ? QStringList() : c.keptWhole) {
                QVERIFY2(faulty.after.contains(path) == faulty.before.contains(path)
                        && faulty.after.value(path) == faulty.before.value(path),
                    at + path.toUtf8());
            }
            // The texts must match the clean save's when success was reported and the untouched
            // drive's when failure was, and nothing in between.
            QVERIFY2(faulty.texts == (faulty.ok ? clean.texts : oldTexts), at + "texts");
        }
    }

    void removalAndRenameFailWithoutTouchingAnything()
    {
        QTemporaryDir dir;
        const QString from = dir.filePath(u"a.txt"_s);
        const QString to = dir.filePath(u"b.txt"_s);
        TestFiles::Write(from, "a");
        // Each operation is armed to fail at its first step, so each must fail on its first step
        // without changing the folder.
        SaveFaults::FailAt(1);
        QVERIFY(!SafeSave::Rename(from, to));
        SaveFaults::FailAt(1);
        QVERIFY(!SafeSave::Remove(from));
        SaveFaults::FailAt(1);
        QVERIFY(!SafeSave::Save(from, "nouveau").Ok());
        // Disarmed before checking, so the last save below runs without faults.
        SaveFaults::FailAt(0);
        QCOMPARE(TestFiles::Bytes(from), QByteArray("a"));
        // The failed rename left no b.txt, and the failed save left no other file beside a.txt.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { u"a.txt"_s });
        // An empty message is what Save gives when nothing failed.
        QCOMPARE(SafeSave::Save(from, "nouveau").Message(), QString());
        QCOMPARE(TestFiles::Bytes(from), QByteArray("nouveau"));
    }
};

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
