// Packing the loose lyrics files into the local stores: the stores it writes, what it confines,
// and that no text is lost when it is cut short.

#include "FixtureDrive.h"
#include "TestFiles.h"
#include "lyrics/LyricsFiles.h"
#include "lyrics/LyricsPacking.h"
#include "lyrics/LyricsReader.h"
#include "session/Session.h"
#include "util/Progress.h"
#include "util/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Registers PackingStep so it can serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(PackingStep)

namespace {

// Store headers are "$$", this logical folder path, then the file name.
const QString kHeader = u"$$\\Oreun\\Kvl-Txt.RVX\\"_s;

// The text number is left as FixtureDrive::Song sets it. The expectations name each song's file
// after its record number, as PRG1 for song 1 and PRS2 for song 2.
ChantRecord Song(const QString &title, const QString &letter)
{
    ChantRecord song = FixtureDrive::Song(title);
    song.SeriesLetter = letter;
    return song;
}

// A file that cannot be read gives an empty list, so a missing store compares equal to an empty
// one.
QStringList Lines(const QString &path)
{
    return TextFile::ReadLines(path).value_or(QStringList());
}

QStringList LooseFiles(const FixtureDrive &drive)
{
    return QDir(drive.TextFolder()).entryList(QDir::Files, QDir::Name);
}

// A read can restore a loose file from a store or delete an empty one, so TextOf changes the text
// folder.
QStringList TextOf(Session &session, int song)
{
    return LyricsReader::ReadSongLyrics(session.database, *session.database.ReadSong(song)).lines;
}

PackingResult Pack(Session &session)
{
    return LyricsPacking::Textes_En_1_Fichier(session.database);
}

// Records each progress call so progressGoesByQuarters can check the percentages, that the bar was
// hidden and that busy was cleared at the end.
class RecordingProgress : public Progress
{
public:
    void SetBusy(bool busy) override { this->busy = busy; }
    void Show(int percent) override { shown.append(percent); }
    void Hide() override { hidden = true; }
    bool busy = false;
    bool hidden = false;
    QList<int> shown;
};

} // namespace

class TestPacking : public QObject
{
    Q_OBJECT

private slots:
    // Songs 1 and 3 are read first so their texts are restored from KVG-CPR as loose files. Song 5
    // is never read and so never reaches a local store.
    void packingTwiceGivesTheSameStores()
    {
        FixtureDrive drive;
        drive.AddSong(Song(u"Charlie"_s, u"G"_s)); // 1
        drive.AddSong(Song(u"Delta"_s, u"S"_s)); // 2
        drive.AddSong(Song(u"Bravo"_s, u"G"_s)); // 3
        drive.AddSong(Song(u"Alpha"_s, u"S"_s)); // 4
        drive.AddSong(Song(u"Écho"_s, u"G"_s)); // 5, only ever in the publisher's store
        const QStringList publisher { kHeader + u"PRG1.TXT"_s, u"un"_s, kHeader + u"PRG3.TXT"_s,
            u"trois"_s, kHeader + u"PRG5.TXT"_s, u"cinq"_s };
        drive.WriteText(drive.DataFile(u"KVG-CPR"_s), publisher);
        drive.WriteText(drive.TextFolder() + u"/PRS2.TXT"_s, { u"deux"_s, u""_s });
        drive.WriteText(drive.TextFolder() + u"/PRS4.TXT"_s, { u"quatre"_s });
        auto session = drive.Open();
        TextOf(*session, 1);
        TextOf(*session, 3);

        QVERIFY(Pack(*session).ok);
        // In title order, user texts apart, headers in the logical Windows form.
        const QByteArray user = TextFile::JoinLines(
            { kHeader + u"PRS4.TXT"_s, u"quatre"_s, kHeader + u"PRS2.TXT"_s, u"deux"_s, u""_s });
        const QByteArray local = TextFile::JoinLines(
            { kHeader + u"PRG3.TXT"_s, u"trois"_s, kHeader + u"PRG1.TXT"_s, u"un"_s });
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-2CPR"_s)), user);
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-1CPR"_s)), local);
        QCOMPARE(LooseFiles(drive), QStringList());
        // The publisher's store is only read, never rewritten.
        QCOMPARE(Lines(drive.DataFile(u"KVG-CPR"_s)), publisher);

        // A second pack over the same state must give byte-identical stores, and song 2 keeps its
        // trailing empty line.
        QVERIFY(Pack(*session).ok);
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-2CPR"_s)), user);
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-1CPR"_s)), local);
        QCOMPARE(LooseFiles(drive), QStringList());
        QCOMPARE(TextOf(*session, 2), (QStringList { u"deux"_s, u""_s }));
    }

    // The edited loose PRG1 replaces the stored text, and the empty loose PRG2 leaves the stored
    // one in place. PRG3 stays loose, and its stored section is dropped.
    void looseFilesWinAndEmptyOnesGetTheirTextBack()
    {
        FixtureDrive drive;
        for (const QString &title : { u"A"_s, u"B"_s, u"C"_s })
            drive.AddSong(Song(title, u"G"_s));
        drive.WriteText(drive.DataFile(u"KVL-1CPR"_s),
            { kHeader + u"PRG1.TXT"_s, u"ancien"_s, kHeader + u"PRG2.TXT"_s, u"deux"_s,
                kHeader + u"PRG3.TXT"_s, u"trois"_s });
        drive.WriteText(drive.TextFolder() + u"/PRG1.TXT"_s, { u"édité"_s });
        drive.WriteText(drive.TextFolder() + u"/PRG2.TXT"_s, {});
        // A "$$" line would start a section of its own: such a text stays loose.
        drive.WriteText(drive.TextFolder() + u"/PRG3.TXT"_s, { u"$$ à payer"_s });
        auto session = drive.Open();
        QVERIFY(Pack(*session).ok);
        QCOMPARE(Lines(drive.DataFile(u"KVL-1CPR"_s)),
            (QStringList {
                kHeader + u"PRG1.TXT"_s, u"édité"_s, kHeader + u"PRG2.TXT"_s, u"deux"_s }));
        QCOMPARE(LooseFiles(drive), QStringList { u"PRG3.TXT"_s });
        QCOMPARE(TextOf(*session, 3), QStringList { u"$$ à payer"_s });
    }

    // The store's headers name other folders, parent paths, a drive letter, a device name, dots
    // and blanks. Only PRG1 stays in the store, and PRG77 and PRG78 come out loose under their
    // bare names. Every other section, and the line before the first header, is dropped.
    void storeHeadersChooseNoFolder()
    {
        FixtureDrive drive;
        drive.AddSong(Song(u"Un"_s, u"G"_s));
        drive.WriteText(drive.DataFile(u"KVL-1CPR"_s),
            { u"ligne sans section"_s, kHeader + u"PRG1.TXT"_s, u"un"_s,
                u"$$\\Windows\\PRG77.TXT"_s, u"ailleurs"_s, u"$$..\\..\\PRG78.TXT"_s, u"remonte"_s,
                kHeader + u"PRG12\\..\\..\\..\\PIEGE.TXT"_s, u"piège"_s,
                u"$$C:\\autre\\lettre.txt"_s, u"sans nom"_s, u"$$\\PRN.TXT"_s, u"imprimante"_s,
                kHeader + u"PR..TXT"_s, u"points"_s, kHeader + u"PRG1 .TXT"_s, u"blanc"_s });
        auto session = drive.Open();
        QVERIFY(Pack(*session).ok);
        // Each text with a plain name lands in the text folder, under that name only.
        QCOMPARE(LooseFiles(drive), (QStringList { u"PRG77.TXT"_s, u"PRG78.TXT"_s }));
        QCOMPARE(TestFiles::Bytes(drive.TextFolder() + u"/PRG78.TXT"_s), QByteArray("remonte\r\n"));
        QCOMPARE(Lines(drive.DataFile(u"KVL-1CPR"_s)),
            (QStringList { kHeader + u"PRG1.TXT"_s, u"un"_s }));
        // Walks the whole drive to check that packing wrote no file outside the data and text
        // folders. CntrlRvx.99 is the one file expected elsewhere.
        QStringList outside;
        for (QDirIterator it(drive.Drive(), QDir::Files, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString dir = it.nextFileInfo().absolutePath();
            if (dir != QDir(drive.DataFolder()).absolutePath()
                && dir != QDir(drive.TextFolder()).absolutePath())
                outside.append(it.filePath());
        }
        QCOMPARE(outside, QStringList { drive.Drive() + u"/Oreun/CntrlRvx.99"_s });
    }

    void aLineOfMegabytesIsPackedByteForByte()
    {
        FixtureDrive drive;
        drive.AddSong(Song(u"Un"_s, u"G"_s));
        // Every byte but the line ends, NUL bytes among them.
        QByteArray line(4 << 20, '\0');
        // 4 << 20 is 4194304 bytes. Byte 0 and every index divisible by 251 are NUL. The others
        // are 0x20 plus i mod 224, which runs from 0x20 to 0xFF, so no CR or LF ever appears
        // inside the line.
        for (qsizetype i = 1; i < line.size(); ++i)
            line[i] = i % 251 == 0 ? '\0' : char(0x20 + i % 224);
        const QByteArray text = line + "\r\nfin\r\n";
        TestFiles::Write(drive.TextFolder() + u"/PRG1.TXT"_s, text);
        auto session = drive.Open();
        QVERIFY(Pack(*session).ok);
        QCOMPARE(LooseFiles(drive), QStringList());
        // The store holds the header, a CRLF, then the file's bytes unchanged.
        QVERIFY(TestFiles::Bytes(drive.DataFile(u"KVL-1CPR"_s))
            == "$$\\Oreun\\Kvl-Txt.RVX\\PRG1.TXT\r\n" + text);
        // Read back from the store, the file is what it was.
        QCOMPARE(TextOf(*session, 1).value(1), u"fin"_s);
        QVERIFY(TestFiles::Bytes(drive.TextFolder() + u"/PRG1.TXT"_s) == text);
    }

    // A G song's text found in the user store moves to KVL-1CPR, leaving KVL-2CPR with no bytes.
    void textInTheWrongStoreMovesToTheRightOne()
    {
        FixtureDrive drive;
        drive.AddSong(Song(u"Un"_s, u"G"_s));
        drive.WriteText(drive.DataFile(u"KVL-2CPR"_s), { kHeader + u"PRG1.TXT"_s, u"un"_s });
        auto session = drive.Open();
        QVERIFY(Pack(*session).ok);
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVL-2CPR"_s)), QByteArray());
        QCOMPARE(Lines(drive.DataFile(u"KVL-1CPR"_s)),
            (QStringList { kHeader + u"PRG1.TXT"_s, u"un"_s }));
        QCOMPARE(LooseFiles(drive), QStringList());
    }

    void progressGoesByQuarters()
    {
        FixtureDrive drive;
        auto session = drive.Open();
        RecordingProgress progress;
        // Even with no songs, the run reports 0, 25, 50, 75 and 100, then hides the bar and clears
        // busy.
        QVERIFY(LyricsPacking(session->database, progress).Run().ok);
        QCOMPARE(progress.shown, (QList<int> { 0, 25, 50, 75, 100 }));
        QVERIFY(progress.hidden);
        QVERIFY(!progress.busy);
    }

    void packingCutShortLosesNoText_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<PackingStep>("step"); // where it stops
        QTest::addColumn<bool>("diskFull"); // instead, writing the store fails
        // Each store gets four rows: a stop after each of the three steps and a failed write of
        // that store. The KVL-2CPR rows come first.
        for (const QString &store : { u"KVL-2CPR"_s, u"KVL-1CPR"_s }) {
            const QByteArray name = store.toLatin1();
            QTest::addRow("%s: sections unpacked", name.data())
                << store << PackingStep::SectionsUnpacked << false;
            QTest::addRow("%s: store written", name.data())
                << store << PackingStep::StoreWritten << false;
            QTest::addRow("%s: loose files deleted", name.data())
                << store << PackingStep::LooseFilesDeleted << false;
            QTest::addRow("%s: disk full", name.data())
                << store << PackingStep::StoreWritten << true;
        }
    }

    // Six songs cover every source. Song 1 is stored, 2 is an edited loose file over an older
    // stored text, and 3 is an empty loose file over a stored text. Song 4 is a loose user text, 5
    // is in KVL-2CPR and 6 is only in KVG-CPR. A stored section for song 99 has no record.
    void packingCutShortLosesNoText()
    {
        QFETCH(QString, store);
        QFETCH(PackingStep, step);
        QFETCH(bool, diskFull);
        FixtureDrive drive;
        for (const QString &letter : { u"G"_s, u"G"_s, u"G"_s, u"S"_s, u"S"_s, u"G"_s })
            drive.AddSong(Song(u"Chant"_s, letter));
        drive.WriteText(drive.DataFile(u"KVL-1CPR"_s),
            { kHeader + u"PRG1.TXT"_s, u"un"_s, kHeader + u"PRG2.TXT"_s, u"deux ancien"_s,
                kHeader + u"PRG3.TXT"_s, u"trois"_s, kHeader + u"PRG99.TXT"_s, u"orphelin"_s });
        drive.WriteText(drive.DataFile(u"KVL-2CPR"_s), { kHeader + u"PRS5.TXT"_s, u"cinq"_s });
        drive.WriteText(drive.DataFile(u"KVG-CPR"_s), { kHeader + u"PRG6.TXT"_s, u"six"_s });
        drive.WriteText(drive.TextFolder() + u"/PRG2.TXT"_s, { u"deux édité"_s });
        drive.WriteText(drive.TextFolder() + u"/PRG3.TXT"_s, {});
        drive.WriteText(drive.TextFolder() + u"/PRS4.TXT"_s, { u"quatre"_s });
        const QList<QStringList> texts { { u"un"_s }, { u"deux édité"_s }, { u"trois"_s },
            { u"quatre"_s }, { u"cinq"_s }, { u"six"_s } };
        auto session = drive.Open();
        const QByteArray storeBefore = TestFiles::Bytes(drive.DataFile(store));

        LyricsPacking packing(session->database, Progress::None());
        const QByteArray latin = store.toLatin1();
        // proceed gets the store name and the step reached, and returning false stops the run
        // right there. In the disk-full rows it always returns true, so only the failing write
        // cuts the run.
        packing.proceed = [&](const char *at, PackingStep reached) {
            return diskFull || !(latin == at && reached == step);
        };
        if (diskFull) {
            // Writes to the other store go through. For the chosen store, half the bytes go into a
            // QSaveFile that is never committed, so the file on disk keeps its former bytes.
            packing.writeStore = [&](const QString &path, const QByteArray &bytes) {
                if (!path.contains(store))
                    return TextFile::WriteBytes(path, bytes);
                QSaveFile file(path); // half written, never committed
                file.open(QIODevice::WriteOnly);
                file.write(bytes.left(bytes.size() / 2));
                return false;
            };
        }
        const PackingResult cut = packing.Run();
        QVERIFY(!cut.ok);
        if (diskFull) {
            QCOMPARE(cut.message,
                u"Gain de place interrompu : impossible d'écrire %1.RVX. Aucun texte n'a été perdu."_s
                    .arg(store));
            QCOMPARE(TestFiles::Bytes(drive.DataFile(store)), storeBefore);
        }

        // As the program finds it after a restart, then after a complete packing.
        for (int round = 0; round < 2; ++round) {
            for (int song = 1; song <= 6; ++song) {
                // An empty loose file reads as no text once (the reading deletes it), then the
                // next reading restores the stored text: that is not a loss.
                QStringList text = TextOf(*session, song);
                if (text.isEmpty())
                    text = TextOf(*session, song);
                QVERIFY2(text == texts[song - 1], QByteArray::number(song));
            }
            // kHeader.mid(2) drops the $$ and leaves the logical path. It is not const because
            // EnsureLyricsFile rewrites it.
            QString orphan = kHeader.mid(2) + u"PRG99.TXT"_s;
            QCOMPARE(Lines(LyricsFiles::EnsureLyricsFile(session->folders, orphan)),
                QStringList { u"orphelin"_s });
            // The complete pack must succeed after any cut, and in the second round it repacks
            // what the first round left.
            QVERIFY(Pack(*session).ok);
        }
        // Packing leaves loose the orphan text restored in the last round, since PRG99 names no
        // record.
        QCOMPARE(LooseFiles(drive), QStringList { u"PRG99.TXT"_s });
    }
};

QTEST_GUILESS_MAIN(TestPacking)
#include "tst_packing.moc"
