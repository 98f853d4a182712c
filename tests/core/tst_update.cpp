// The publisher update: the merge on the files' bytes (one table of cases), media it refuses
// without touching a byte, failures that put everything back, and whole runs through the
// session (diskettes, the data folder as its own source, the report).

#include "FailDevice.h"
#include "FixtureDrive.h"
#include "FixtureMedium.h"
#include "TestFiles.h"
#include "maintenance/DatabaseUpdate.h"
#include "maintenance/UpdateMerge.h"
#include "records/RecordBytes.h"
#include "session/Session.h"
#include "util/Cp1252.h"
#include "util/Progress.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// "Titre|Clé|letter|text number|copyright|reserved" or "Titre", "Clé": a song in a few words.
QByteArray SongBytes(const QString &title, const QString &key = {}, const QString &letter = u"G"_s,
    int textNumber = 0, int admin = 0, const QByteArray &reserved = "      ")
{
    ChantRecord song;
    song.Titre1 = title;
    song.Cle = key;
    song.SeriesLetter = letter;
    song.TextNumber = qint16(textNumber);
    song.CopyrightAdmin = qint16(admin);
    song.reserved = reserved;
    return song.ToBytes();
}

QString SongText(QByteArrayView bytes)
{
    // Reads the record back and joins the same six fields with '|'. The reserved bytes go through
    // fromLatin1, so a 0xFF byte shows as "ÿ", as in the expected rows below.
    const ChantRecord s = ChantRecord::FromBytes(bytes);
    return QStringList { s.Titre1, s.Cle, s.SeriesLetter, QString::number(s.TextNumber),
        QString::number(s.CopyrightAdmin), QString::fromLatin1(s.reserved) }
        .join(u'|');
}

// The full name is "Recueil " followed by the abbreviation, and the in-use flag is written "O" or
// "N".
QByteArray BookBytes(int publisherNumber, const QString &abbreviation, bool inUse = true)
{
    RecueilRecord book;
    book.PublisherNumber = qint16(publisherNumber);
    book.NomRecueil = u"Recueil "_s + abbreviation;
    book.NomAbregeDuRecueil = abbreviation;
    book.InUse = inUse ? u"O"_s : u"N"_s;
    return book.ToBytes();
}

QString BookText(QByteArrayView bytes)
{
    // Gives "publisher number|abbreviation|in use", for example "2|DEUX|O".
    const RecueilRecord b = RecueilRecord::FromBytes(bytes);
    return QString::number(b.PublisherNumber) + u'|' + b.NomAbregeDuRecueil + u'|' + b.InUse;
}

// Each triple is (songbook, song, number in the songbook), written one after another as link
// records.
QByteArray Links(std::initializer_list<std::array<int, 3>> links)
{
    QByteArray bytes;
    for (const auto &[book, song, number] : links) {
        ChantRecueilLink link { qint16(book), qint16(song), qint16(number) };
        bytes += link.ToBytes();
    }
    return bytes;
}

template <typename F> QStringList Texts(const QByteArray &bytes, int length, F text)
{
    QStringList out;
    // Cuts the bytes into records of the given length and maps each one to text; a partial record
    // at the end is dropped, because the loop needs a whole record left.
    for (qsizetype at = 0; at + length <= bytes.size(); at += length)
        out.append(text(QByteArrayView(bytes).sliced(at, length)));
    return out;
}

QStringList LinkTexts(const QByteArray &bytes)
{
    // Link records are 6 bytes long and show as "songbook,song,number".
    return Texts(bytes, 6, [](QByteArrayView b) {
        const ChantRecueilLink l = ChantRecueilLink::FromBytes(b);
        return u"%1,%2,%3"_s.arg(l.Songbook).arg(l.Song).arg(l.NumberInSongbook);
    });
}

// One row of the merge table: the local and publisher files, the seven O/N field boxes, the
// expected merged songs, songbooks and links as text, and the expected report counts.
struct MergeCase
{
    UpdateMerge::Files local;
    UpdateMerge::Files publisher;
    QString fields = u"OOOOOOO"_s;
    QStringList songs;
    QStringList books;
    QStringList links;
    // NewSongs, ChangedSongs, NewSongbooks, ChangedSongbooks, NewLinks, Skipped.
    QList<int> counts;
};

QList<int> Counts(const UpdateReport &r)
{
    return { r.newSongs, r.changedSongs, r.newSongbooks, r.changedSongbooks, r.newLinks,
        r.skipped };
}

QByteArray Repeated(const QByteArray &record, int times)
{
    return record.repeated(times);
}

// A database of two publisher songs, a loose lyrics file and a concordance, opened.
struct Current
{
    // Song 1 is a publisher song ("G" by default) and song 2 a user song (letter "S"); a loose
    // lyrics file and a concordance are written before the session opens.
    Current()
    {
        drive.AddSong(FixtureDrive::Song(u"Premier"_s, {}, u"Do"_s));
        ChantRecord mine = FixtureDrive::Song(u"Mon chant"_s);
        mine.SeriesLetter = u"S"_s;
        drive.AddSong(mine);
        drive.WriteText(drive.TextFolder() + u"/PRG1.TXT"_s, { u"Texte modifié ici"_s });
        drive.WriteText(drive.TextFolder() + u"/KVL_CCDC.RVX"_s, { u"concordance"_s });
        session = drive.Open();
    }
    QMap<QString, QByteArray> Snapshot() const
    {
        // Every file under the Oreun folder with its bytes, so that a run can be proved to have
        // changed nothing.
        return TestFiles::Snapshot(drive.Drive() + u"/Oreun"_s);
    }
    UpdateResult Run(const UpdateSource &source,
        const std::function<void(DatabaseUpdate &)> &prepare = {},
        const QString &fields = u"OOOOOOO"_s)
    {
        UpdateResult result;
        // The update runs inside the session's ReplaceFolderFiles, and prepare is called on the
        // DatabaseUpdate before Run, so that a test can set failure points or the disk prompt.
        session->ReplaceFolderFiles(
            [&] {
                DatabaseUpdate update(session->folders, Progress::None());
                if (prepare)
                    prepare(update);
                result = update.Run(source, UpdateMerge::FieldsOf(fields));
            },
            false);
        return result;
    }

    FixtureDrive drive;
    std::unique_ptr<Session> session;
};

} // namespace

// The two types are used as QTest data columns, which needs them known to the meta-type system.
Q_DECLARE_METATYPE(MergeCase)
Q_DECLARE_METATYPE(SwapStep)

class TestUpdate : public QObject
{
    Q_OBJECT

private slots:
    void merge_data()
    {
        QTest::addColumn<MergeCase>("c");
        // Reserved bytes that include a control byte and 0xFF, to show they pass through the merge
        // untouched.
        const QByteArray reserved = "abc\x01\xff!";
        {
            MergeCase c;
            c.publisher.songs = SongBytes(u"Un"_s, u"Do"_s, u"X"_s, 9, 2) + SongBytes(u"Deux"_s);
            c.songs = QStringList { u"Un|Do|G|1|2|      "_s, u"Deux||G|2|0|      "_s };
            c.counts = { 2, 0, 0, 0, 0, 0 };
            QTest::newRow("empty database: publisher order") << c;
        }
        {
            MergeCase c;
            c.local.songs = SongBytes(u"Ancien"_s, u"Do"_s, u"G"_s, 1, 0, reserved);
            c.publisher.songs = SongBytes(u"Nouveau"_s, u"Ré"_s, u"G"_s, 0, 3);
            c.songs = QStringList { u"Nouveau|Ré|G|1|3|abc\x01\u00ff!"_s };
            c.counts = { 0, 1, 0, 0, 0, 0 };
            QTest::newRow("boxes on, reserved bytes kept") << c;
        }
        {
            MergeCase c;
            c.fields = u"NNNNNNN"_s;
            c.local.songs = SongBytes(u"Ancien"_s, u"Do"_s, u"G"_s, 1, 0, reserved);
            c.publisher.songs = SongBytes(u"Nouveau"_s, u"Ré"_s, u"G"_s, 0, 3);
            c.songs = QStringList { u"Ancien|Do|G|1|3|abc\x01\u00ff!"_s };
            c.counts = { 0, 1, 0, 0, 0, 0 };
            QTest::newRow("boxes off: copyright only") << c;
        }
        {
            MergeCase c;
            c.fields = u"NNNNNON"_s;
            c.local.songs = SongBytes(u"Ancien"_s, u"Do"_s, u"G"_s, 1);
            c.publisher.songs = SongBytes(u"Nouveau"_s, u"Ré"_s);
            // The sixth box, the only one on, lets the key through and nothing else.
            c.songs = QStringList { u"Ancien|Ré|G|1|0|      "_s };
            c.counts = { 0, 1, 0, 0, 0, 0 };
            QTest::newRow("key box only") << c;
        }
        {
            MergeCase c;
            c.local.songs
                = SongBytes(u"À moi"_s, {}, u"S"_s, 1) + SongBytes(u"Sans lettre"_s, {}, u" "_s, 2);
            c.publisher.songs = SongBytes(u"Un"_s) + SongBytes(u"Deux"_s);
            // The user's song (letter "S") stays as it is, even with text number 1; the song with
            // a blank letter at text number 2 takes publisher song 2 and gets "G"; publisher song
            // 1 has no local match and is added at the end.
            c.songs = QStringList { u"À moi||S|1|0|      "_s, u"Deux||G|2|0|      "_s,
                u"Un||G|1|0|      "_s };
            c.counts = { 1, 1, 0, 0, 0, 0 };
            QTest::newRow("user song untouched, letter set") << c;
        }
        {
            MergeCase c;
            c.local.songs
                = SongBytes(u"Parti"_s, {}, u"G"_s, 5) + SongBytes(u"Hors"_s, {}, u"G"_s, -3);
            c.publisher.songs = SongBytes(u"Un"_s);
            // Local songs with no publisher song, one with the negative text number -3, stay as
            // they are; the report counts one skip, and the publisher song is added.
            c.songs = QStringList { u"Parti||G|5|0|      "_s, u"Hors||G|-3|0|      "_s,
                u"Un||G|1|0|      "_s };
            c.counts = { 1, 0, 0, 0, 0, 1 };
            QTest::newRow("song gone from the publisher, negative text number") << c;
        }
        {
            MergeCase c;
            c.local.songs = SongBytes(u"Un"_s, {}, u"G"_s, 1);
            c.local.songbooks
                = BookBytes(0, u"MIEN"_s) + BookBytes(2, u"OLD"_s) + BookBytes(300, u"BAD"_s);
            c.publisher.songs = SongBytes(u"Un"_s);
            c.publisher.songbooks
                = BookBytes(0, u"NEUF"_s) + BookBytes(0, u"DEUX"_s) + BookBytes(0, u"NON"_s, false);
            c.publisher.links = Links({ { 3, 1, 1 } });
            c.songs = QStringList { u"Un||G|1|0|      "_s };
            // Local books are matched on publisher number: "OLD" (2) becomes publisher book 2,
            // "DEUX"; "MIEN" (0) and "BAD" (300) stay; "NEUF" is added with number 1; the unused
            // "NON" is not added, and the report counts one skip.
            c.books = QStringList { u"0|MIEN|O"_s, u"2|DEUX|O"_s, u"300|BAD|O"_s, u"1|NEUF|O"_s };
            c.counts = { 0, 0, 1, 1, 0, 1 };
            QTest::newRow("songbooks existing, new, unused, out of range") << c;
        }
        {
            MergeCase c;
            c.publisher.songs = SongBytes(u"Un"_s);
            // 200 unused books push "TROP" to publisher number 201, which is not taken, nor is the
            // link that points at it: two skips.
            c.publisher.songbooks
                = Repeated(BookBytes(0, u"N"_s, false), 200) + BookBytes(0, u"TROP"_s);
            c.publisher.links = Links({ { 201, 1, 1 } });
            c.songs = QStringList { u"Un||G|1|0|      "_s };
            c.counts = { 1, 0, 0, 0, 0, 2 };
            QTest::newRow("publisher songbook 201 skipped with its link") << c;
        }
        {
            MergeCase c;
            // The local file already holds 200 books, so the publisher book would become local
            // book 201; it is skipped with its link.
            c.local.songbooks = Repeated(BookBytes(0, u"MIEN"_s), 200);
            c.publisher.songbooks = BookBytes(0, u"PLEIN"_s);
            c.publisher.songs = SongBytes(u"Un"_s);
            c.publisher.links = Links({ { 1, 1, 1 } });
            c.songs = QStringList { u"Un||G|1|0|      "_s };
            for (int i = 0; i < 200; ++i)
                c.books.append(u"0|MIEN|O"_s);
            c.counts = { 1, 0, 0, 0, 0, 2 };
            QTest::newRow("would be local songbook 201") << c;
        }
        {
            MergeCase c;
            c.local.songs = SongBytes(u"Un"_s, {}, u"G"_s, 1) + SongBytes(u"Deux"_s, {}, u"G"_s, 2);
            c.local.songbooks = BookBytes(1, u"PUB"_s);
            // Local links stay as they are, even (0,0,0), and the (1,1,7) from the publisher does
            // not replace (1,1,5); (1,2,8) and (1,3,10) are added at the end, the links to songs 9
            // and 0 are not, and the report counts one skip.
            c.local.links = Links({ { 1, 1, 5 }, { 0, 0, 0 } });
            c.publisher.songs = SongBytes(u"Un"_s) + SongBytes(u"Deux"_s) + SongBytes(u"Trois"_s);
            c.publisher.songbooks = BookBytes(0, u"PUB"_s);
            c.publisher.links
                = Links({ { 1, 1, 7 }, { 1, 2, 8 }, { 1, 9, 9 }, { 1, 0, 0 }, { 1, 3, 10 } });
            c.songs = QStringList { u"Un||G|1|0|      "_s, u"Deux||G|2|0|      "_s,
                u"Trois||G|3|0|      "_s };
            c.books = QStringList { u"1|PUB|O"_s };
            c.links = QStringList { u"1,1,5"_s, u"0,0,0"_s, u"1,2,8"_s, u"1,3,10"_s };
            c.counts = { 1, 0, 0, 0, 2, 1 };
            QTest::newRow("links kept, added at the end, skipped") << c;
        }
    }

    void merge()
    {
        QFETCH(MergeCase, c);
        // The merge works only on the files' bytes: no folder and no session is involved.
        const UpdateMerge::Result result = UpdateMerge::Run(
            c.local, c.publisher, UpdateMerge::FieldsOf(c.fields), Progress::None());
        QVERIFY(!result.refused);
        QCOMPARE(Texts(result.merged.songs, ChantRecord::kLength, SongText), c.songs);
        QCOMPARE(Texts(result.merged.songbooks, RecueilRecord::kLength, BookText), c.books);
        QCOMPARE(LinkTexts(result.merged.links), c.links);
        QCOMPARE(Counts(result.report), c.counts);

        // The same medium again changes nothing and adds nothing.
        const UpdateMerge::Result again = UpdateMerge::Run(
            result.merged, c.publisher, UpdateMerge::FieldsOf(c.fields), Progress::None());
        QCOMPARE(again.merged.songs, result.merged.songs);
        QCOMPARE(again.merged.songbooks, result.merged.songbooks);
        QCOMPARE(again.merged.links, result.merged.links);
        QCOMPARE(again.report.newSongs + again.report.changedSongs + again.report.newSongbooks
                + again.report.changedSongbooks + again.report.newLinks,
            0);
    }

    void reportNamesEachChange()
    {
        UpdateMerge::Files local { SongBytes(u"Ancien"_s, u"Do"_s, u"G"_s, 1), {}, {} };
        UpdateMerge::Files publisher { SongBytes(u"Ancien"_s, u"Ré"_s, u"G"_s, 0, 4)
                + SongBytes(u"Neuf"_s),
            BookBytes(0, u"PUB"_s), Links({ { 1, 2, 3 } }) };
        const UpdateReport report = UpdateMerge::Run(
            local, publisher, UpdateMerge::FieldsOf(u"OOOOOOO"_s), Progress::None())
                                        .report;
        // Each change gets its own line: field changes name the song and old and new values, and
        // additions name the new item.
        QCOMPARE(report.lines,
            QStringList({ u"Chant 1, Clé : « Do » devient « Ré »"_s,
                u"Chant 1, Copyright : 0 devient 4"_s, u"Chant 2 ajouté : « Neuf »"_s,
                u"Recueil 1 ajouté : « Recueil PUB »"_s, u"Lien ajouté : chant 2, PUB 3"_s }));
        QCOMPARE(report.CountLines().first(), u"NewSongs=1"_s);
        // The report file name holds the code and the date and time as "yyyy-MM-dd HHhmm".
        QCOMPARE(UpdateReport::FileName(u"RVX"_s, QDateTime(QDate(2007, 3, 5), QTime(14, 30))),
            u"Mise à jour RVX 2007-03-05 14h30.txt"_s);
    }

    void tooManySongsRefusedWhole()
    {
        // 32766 user songs plus two new publisher songs would make 32768, and the whole merge is
        // refused; with a single new song it reaches 32767 and goes through.
        const UpdateMerge::Files local { Repeated(SongBytes(u"À moi"_s, {}, u"S"_s, 1), 32766), {},
            {} };
        const UpdateMerge::Files publisher { SongBytes(u"Un"_s) + SongBytes(u"Deux"_s), {}, {} };
        QVERIFY(UpdateMerge::Run(
            local, publisher, UpdateMerge::FieldsOf(u"OOOOOOO"_s), Progress::None())
                    .refused);
        const UpdateMerge::Files one { SongBytes(u"Un"_s), {}, {} };
        QVERIFY(!UpdateMerge::Run(local, one, UpdateMerge::FieldsOf(u"OOOOOOO"_s), Progress::None())
                     .refused);
    }

    void refusedMediumChangesNothing_data()
    {
        // An empty file name removes the medium's whole OREUN folder; otherwise the file is
        // emptied, cut, or removed when remove is true.
        QTest::addColumn<QString>("file"); // emptied, cut or removed; none: no OREUN folder
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no folder for the code")
            << QString() << QByteArray() << false
            << u"Le dossier OREUN/KORVELIN.RVX est introuvable."_s;
        QTest::newRow("a file missing")
            << u"KVG-CREC"_s << QByteArray() << true << u"Le fichier KVG-CREC.RVX manque."_s;
        QTest::newRow("empty general record")
            << u"KVG-GEST"_s << QByteArray() << false << u"Le fichier KVG-GEST.RVX est vide."_s;
        QTest::newRow("empty store")
            << u"KVG-CPR"_s << QByteArray() << false << u"Le fichier KVG-CPR.RVX est vide."_s;
        // Ten bytes past a record cannot make a whole number of song records.
        QTest::newRow("cut song file")
            << u"KVG-CHT"_s << QByteArray(303 + 10, ' ') << false
            << u"Le fichier KVG-CHT.RVX ne contient pas un nombre entier d'enregistrements."_s;
        // 32768 publisher songs are more than the merge accepts.
        QTest::newRow("too many songs") << u"KVG-CHT"_s << Repeated(SongBytes(u"Un"_s), 32768)
                                        << false << UpdateMerge::TooManySongsMessage();
    }

    void refusedMediumChangesNothing()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, remove);
        QFETCH(QString, reason);
        Current current;
        QTemporaryDir media;
        FixtureMedium medium(media.path());
        if (file.isEmpty())
            QDir(medium.Folder()).removeRecursively();
        else if (remove)
            QFile::remove(medium.File(file));
        else
            medium.Write(file, bytes);
        const QMap<QString, QByteArray> before = current.Snapshot();

        const UpdateResult result = current.Run(UpdateSource::Folder(media.path()));
        // A medium can be refused as the wrong disk, whose message starts with "Vous n'avez pas
        // introduit le bon disque !" and a line break before the reason, or refused outright with
        // the reason alone; either way no byte may change, and both songs stay.
        QVERIFY(result.status == UpdateResult::Status::WrongDisk
            || result.status == UpdateResult::Status::Refused);
        if (result.status == UpdateResult::Status::WrongDisk)
            QCOMPARE(result.message, u"Vous n'avez pas introduit le bon disque !\n"_s + reason);
        else
            QCOMPARE(result.message, reason);
        QCOMPARE(current.Snapshot(), before);
        QCOMPARE(current.session->database.Counts().SongCount, 2);
    }

    void failureChangesNothing_data()
    {
        // failAt makes the swap fail at the given step; a failAfter of 0 or more also wraps each
        // copied target in a FailDevice that fails after that many bytes, like a full disk.
        QTest::addColumn<SwapStep>("step");
        QTest::addColumn<qint64>("failAfter"); // a full disk during the medium's copy
        QTest::newRow("disk full copying") << SwapStep::Done << qint64(100);
        QTest::newRow("safety folder") << SwapStep::SafetyMade << qint64(-1);
        QTest::newRow("data folder aside") << SwapStep::DataSetAside << qint64(-1);
        QTest::newRow("staging in place") << SwapStep::StagingInPlace << qint64(-1);
    }

    void failureChangesNothing()
    {
        QFETCH(SwapStep, step);
        QFETCH(qint64, failAfter);
        Current current;
        QTemporaryDir media;
        FixtureMedium medium(media.path());
        const QMap<QString, QByteArray> before = current.Snapshot();
        const UpdateResult result
            = current.Run(UpdateSource::Folder(media.path()), [&](DatabaseUpdate &update) {
                  update.swap.failAt = [step](SwapStep at) { return at == step; };
                  if (failAfter >= 0)
                      update.wrapCopied = [failAfter](QIODevice &target) {
                          return std::make_unique<FailDevice>(target, failAfter);
                      };
              });
        // Every failure ends as Failed, with either the device's reason or the general failure
        // message, and leaves the Oreun folder exactly as it was.
        QCOMPARE(result.status, UpdateResult::Status::Failed);
        QVERIFY2(result.message.contains(
                     failAfter >= 0 ? FailDevice::Reason() : DatabaseUpdate::FailedMessage()),
            qPrintable(result.message));
        QCOMPARE(current.Snapshot(), before);
    }

    void updateMergesAndKeepsTheTexts()
    {
        Current current;
        QTemporaryDir media;
        FixtureMedium medium(media.path());
        const UpdateResult result
            = current.Run(UpdateSource::Folder(media.path()), {}, u"ONNNNNN"_s);
        QCOMPARE(result.status, UpdateResult::Status::Done);
        Database &db = current.session->database;
        QCOMPARE(db.Counts().SongCount, 3);
        QCOMPARE(db.Counts().SongbookCount, 1);
        QCOMPARE(db.Counts().LinkCount, 1);
        QCOMPARE(db.SupplierName(), u"Éditeur de la mise à jour"_s);
        QCOMPARE(db.ReadSong(1)->Titre1, u"Premier corrigé"_s);
        QCOMPARE(db.ReadSong(1)->Cle, u"Do"_s); // box 5 unchecked
        QCOMPARE(db.ReadTitleLine(3).trimmed(), u"Nouveau"_s);
        // The loose text stays, the concordance goes, nothing is left beside the folders.
        QCOMPARE(TestFiles::Bytes(current.drive.TextFolder() + u"/PRG1.TXT"_s),
            QByteArray("Texte modifié ici\r\n").replace("é", "\xe9"));
        QVERIFY(!QFileInfo::exists(current.drive.TextFolder() + u"/KVL_CCDC.RVX"_s));
        // No "Cantrelo-*" work folder is left beside the data folders once the update is done.
        QCOMPARE(
            QDir(current.drive.Drive() + u"/Oreun"_s).entryList({ u"Cantrelo-*"_s }, QDir::Dirs),
            QStringList());
    }

    void dataFolderAsItsOwnSource()
    {
        Current current;
        const QStringList names { u"KVG-CHT"_s, u"KVG-REC"_s, u"KVG-CREC"_s, u"KVG-CPR"_s };
        QTemporaryDir media;
        FixtureMedium medium(media.path());
        // The medium's four publisher files are copied into the data folder, so the drive itself
        // can serve as the update's source.
        for (const QString &name : names)
            TestFiles::Write(current.drive.DataFile(name), TestFiles::Bytes(medium.File(name)));
        const UpdateResult result = current.Run(UpdateSource::Folder(current.drive.Drive()));
        QVERIFY2(result.status == UpdateResult::Status::Done, qPrintable(result.message));
        QCOMPARE(current.session->database.Counts().SongCount, 3);
        QCOMPARE(current.session->database.SupplierName(), u"Fournisseur d'essai"_s);
    }

    void diskettesAskedInTurn()
    {
        Current current;
        QTemporaryDir media;
        FixtureMedium medium(media.path());
        // A removable source asks for each disk in turn through insertDisk.
        UpdateSource source = UpdateSource::Folder(media.path());
        source.removable = true;
        QList<int> asked;
        // Disk 2 lacks the store: nothing changes.
        QFile::remove(medium.File(u"KVG-CPR"_s));
        const QMap<QString, QByteArray> before = current.Snapshot();
        UpdateResult result = current.Run(source, [&](DatabaseUpdate &update) {
            update.insertDisk = [&](int disk) { asked.append(disk); };
        });
        QCOMPARE(asked, QList<int>({ 1, 2 }));
        QCOMPARE(result.message,
            u"Vous n'avez pas introduit le bon disque !\nLe fichier KVG-CPR.RVX manque."_s);
        QCOMPARE(current.Snapshot(), before);

        asked.clear();
        result = current.Run(source, [&](DatabaseUpdate &update) {
            // This time the missing store is written while disk 2 is being asked for, so the run
            // completes and adds the third song.
            update.insertDisk = [&](int disk) {
                asked.append(disk);
                if (disk == 2)
                    medium.Write(u"KVG-CPR"_s, "$$\\Oreun\\Kvl-Txt.RVX\\PRG2.TXT\r\nTexte\r\n");
            };
        });
        QCOMPARE(asked, QList<int>({ 1, 2 }));
        QCOMPARE(result.status, UpdateResult::Status::Done);
        QCOMPARE(current.session->database.Counts().SongCount, 3);
    }
};

// Runs the slots without a GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestUpdate)
#include "tst_update.moc"
