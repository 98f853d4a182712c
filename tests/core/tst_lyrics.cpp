// Lyrics files as every reader gets them: restored from the stores when missing, split at the
// copyright block, and copyright lines composed from the record.

#include "FixtureDrive.h"
#include "TestFiles.h"
#include "lyrics/LyricsFiles.h"
#include "lyrics/LyricsReader.h"
#include "session/Session.h"
#include "util/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// A section header in a store is "$$", then this logical folder path, then the file name, as in
// kHeader + "PRG12.TXT".
const QString kHeader = u"$$\\Oreun\\Kvl-Txt.RVX\\"_s;

// The series letter and the text number give the file name PR<letter><number>.TXT. Number 0 leaves
// the digits out, as lyricsFilePathIsLogical checks.
ChantRecord Song(const QString &letter, int number)
{
    ChantRecord song = FixtureDrive::Song(u"Chant"_s);
    song.SeriesLetter = letter;
    song.TextNumber = qint16(number);
    return song;
}

// The record read is dereferenced at once, so song must be the number of an existing record.
SongLyrics Read(Session &session, int song)
{
    return LyricsReader::ReadSongLyrics(session.database, *session.database.ReadSong(song));
}

// Publisher songs 1 and 2 hold copyright administrators "Alpha" and "Beta".
void AddAdministrators(FixtureDrive &drive)
{
    AdminRecord alpha;
    alpha.AdminName = u"Alpha"_s;
    alpha.Address1 = u"Rue A"_s;
    drive.AddAdministrator(alpha);
    AdminRecord beta;
    beta.AdminName = u"Beta"_s;
    beta.Address1 = u"Rue B"_s;
    drive.AddAdministrator(beta);
}

} // namespace

class TestLyrics : public QObject
{
    Q_OBJECT

private slots:
    // The folder passed in does not show in the result. In each case here the path is the logical,
    // backslashed one under \Oreun\Kvl-Txt.RVX.
    void lyricsFilePathIsLogical()
    {
        const Folders folders(u"/drive"_s);
        QCOMPARE(LyricsFiles::LyricsFilePath(folders, Song(u"G"_s, 12)),
            u"\\Oreun\\Kvl-Txt.RVX\\PRG12.TXT"_s);
        QCOMPARE(LyricsFiles::LyricsFilePath(folders, Song(u"S"_s, 5)),
            u"\\Oreun\\Kvl-Txt.RVX\\PRS5.TXT"_s);
        QCOMPARE(LyricsFiles::LyricsFilePath(folders, Song(u"G"_s, 0)),
            u"\\Oreun\\Kvl-Txt.RVX\\PRG.TXT"_s);
    }

    // Each store column holds the lines written to that file, and a section runs from one header
    // line to the next. The rows show which stores a series reads: a G song takes KVL-1CPR before
    // KVG-CPR, and an S song reads only KVL-2CPR. An empty expected list means no text and no
    // restored file.
    void restoresFromTheRightStore_data()
    {
        QTest::addColumn<QStringList>("local"); // KVL-1CPR
        QTest::addColumn<QStringList>("user"); // KVL-2CPR
        QTest::addColumn<QStringList>("publisher"); // KVG-CPR
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("expected");
        const QStringList none;
        QTest::newRow("local store before the publisher's")
            << QStringList { kHeader + u"PRG12.TXT"_s, u"locale"_s } << none
            << QStringList { kHeader + u"PRG12.TXT"_s, u"éditeur"_s } << u"G"_s << 12
            << QStringList { u"locale"_s };
        QTest::newRow("publisher's store when the local one lacks it")
            << QStringList { kHeader + u"PRG1.TXT"_s, u"autre"_s } << none
            << QStringList { kHeader + u"PRG12.TXT"_s, u"éditeur"_s, u""_s, u"fin"_s } << u"G"_s
            << 12 << QStringList { u"éditeur"_s, u""_s, u"fin"_s };
        // PRG1 must not match the earlier PRG12 header by prefix, because the whole file name is
        // compared.
        QTest::newRow("PRG1 beside PRG12: whole names")
            << none << none
            << QStringList { kHeader + u"PRG12.TXT"_s, u"douze"_s, kHeader + u"PRG1.TXT"_s,
                   u"un"_s }
            << u"G"_s << 1 << QStringList { u"un"_s };
        QTest::newRow("first matching section wins")
            << none << none
            << QStringList { kHeader + u"PRG3.TXT"_s, u"premier"_s, kHeader + u"PRG3.TXT"_s,
                   u"second"_s }
            << u"G"_s << 3 << QStringList { u"premier"_s };
        QTest::newRow("user song from KVL-2CPR")
            << QStringList { kHeader + u"PRS5.TXT"_s, u"local"_s }
            << QStringList { kHeader + u"PRS5.TXT"_s, u"perso"_s } << none << u"S"_s << 5
            << QStringList { u"perso"_s };
        // An S song ignores both KVG-CPR and KVL-1CPR, so neither this row nor the next restores
        // anything.
        QTest::newRow("user song only in KVG-CPR is not restored")
            << none << none << QStringList { kHeader + u"PRS5.TXT"_s, u"éditeur"_s } << u"S"_s << 5
            << none;
        QTest::newRow("user song only in KVL-1CPR is not restored")
            << QStringList { kHeader + u"PRS5.TXT"_s, u"local"_s } << none << none << u"S"_s << 5
            << none;
        QTest::newRow("lines before the first header belong to no section")
            << none << none
            << QStringList { u"PRG7.TXT"_s, u"perdu"_s, kHeader + u"PRG7.TXT"_s, u"texte"_s }
            << u"G"_s << 7 << QStringList { u"texte"_s };
        QTest::newRow("a header without \\PR names nothing")
            << none << none
            << QStringList { u"$$PRG7.TXT"_s, u"faux"_s, kHeader + u"PRG7.TXT"_s, u"vrai"_s }
            << u"G"_s << 7 << QStringList { u"vrai"_s };
        // The drive, the folder and their letter case before the name do not matter; the section
        // is matched by its file name alone.
        QTest::newRow("a header of another drive and folder, known by its name")
            << none << none << QStringList { u"$$C:\\OREUN\\KVL-TXT.XYZ\\PRG7.TXT"_s, u"ici"_s }
            << u"G"_s << 7 << QStringList { u"ici"_s };
        // With "/" as the series letter, the name PR/7.TXT holds a separator, and the test expects
        // no text and no file.
        QTest::newRow("a series letter that is a separator reads nothing")
            << none << none << QStringList { kHeader + u"PR/7.TXT"_s, u"ailleurs"_s } << u"/"_s << 7
            << none;
    }

    // After one read, the text folder must hold only the restored PR<letter><number>.TXT, or
    // nothing when no text was found. The drive root must hold no file at all.
    void restoresFromTheRightStore()
    {
        QFETCH(QString, letter);
        QFETCH(int, number);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, local);
        QFETCH(QStringList, user);
        QFETCH(QStringList, publisher);
        FixtureDrive drive;
        drive.AddSong(Song(letter, number));
        drive.WriteText(drive.DataFile(u"KVL-1CPR"_s), local);
        drive.WriteText(drive.DataFile(u"KVL-2CPR"_s), user);
        drive.WriteText(drive.DataFile(u"KVG-CPR"_s), publisher);
        auto session = drive.Open();
        QCOMPARE(Read(*session, 1).lines, expected);
        // A restored text stays as a loose file; nothing else is left in the folder.
        const QStringList left = QDir(drive.TextFolder()).entryList(QDir::Files);
        QCOMPARE(left,
            expected.isEmpty() ? QStringList()
                               : QStringList { u"PR%1%2.TXT"_s.arg(letter).arg(number) });
        QVERIFY(QDir(drive.Drive()).entryList(QDir::Files).isEmpty());
    }

    // The store mixes LF, CR and CRLF line ends, has a blank line and lacks a final line end. The
    // restored file must end every line with CRLF, the last one included.
    void restoredFileIsWrittenWithCrLf()
    {
        FixtureDrive drive;
        drive.AddSong(Song(u"G"_s, 1));
        TestFiles::Write(
            drive.DataFile(u"KVG-CPR"_s), "$$\\Oreun\\Kvl-Txt.RVX\\PRG1.TXT\nun\rdeux\r\n\ntrois");
        auto session = drive.Open();
        QString path = u"\\Oreun\\Kvl-Txt.RVX\\prg1.txt"_s;
        // path is passed by reference and rewritten in upper case. The returned path names the
        // file in the text folder under that upper-case name.
        const QString local = LyricsFiles::EnsureLyricsFile(session->folders, path);
        QCOMPARE(path, u"\\OREUN\\KVL-TXT.RVX\\PRG1.TXT"_s); // the caller's copy too
        QCOMPARE(local, drive.TextFolder() + u"/PRG1.TXT"_s);
        QCOMPARE(TestFiles::Bytes(local), QByteArray("un\r\ndeux\r\n\r\ntrois\r\n"));
    }

    // An empty loose file survives EnsureLyricsFile and reads as no lines. That read deletes it,
    // so the next read restores the stored text.
    void emptyLooseFileIsDeletedThenRestored()
    {
        FixtureDrive drive;
        drive.AddSong(Song(u"G"_s, 1));
        drive.WriteText(drive.DataFile(u"KVG-CPR"_s), { kHeader + u"PRG1.TXT"_s, u"texte"_s });
        const QString loose = drive.TextFolder() + u"/PRG1.TXT"_s;
        TestFiles::Write(loose, {});
        auto session = drive.Open();
        QString path
            = LyricsFiles::LyricsFilePath(session->folders, *session->database.ReadSong(1));
        LyricsFiles::EnsureLyricsFile(session->folders, path);
        QCOMPARE(QFileInfo(loose).size(), 0); // an existing file is never refilled
        QCOMPARE(Read(*session, 1).lines, QStringList());
        QVERIFY(!QFile::exists(loose));
        QCOMPARE(Read(*session, 1).lines, QStringList { u"texte"_s });
    }

    // A lower-case loose file wins over the store, and reading it creates no second, upper-case
    // copy.
    void looseFileIsFoundWhateverItsCase()
    {
        FixtureDrive drive; // its text folder is "Kvl-Txt.RVX" on disk
        drive.AddSong(Song(u"G"_s, 1));
        drive.WriteText(drive.DataFile(u"KVG-CPR"_s), { kHeader + u"PRG1.TXT"_s, u"magasin"_s });
        drive.WriteText(drive.TextFolder() + u"/prg1.txt"_s, { u"modifié"_s });
        auto session = drive.Open();
        QCOMPARE(Read(*session, 1).lines, QStringList { u"modifié"_s });
        QCOMPARE(QDir(drive.TextFolder()).entryList(QDir::Files), QStringList { u"prg1.txt"_s });
    }

    // A session opened before the store is rewritten must still find PRG1 at its new place and
    // PRG2 as a new section.
    void storeChangedAfterIndexingIsIndexedAgain()
    {
        FixtureDrive drive;
        drive.AddSong(Song(u"G"_s, 1));
        drive.AddSong(Song(u"G"_s, 2));
        drive.WriteText(drive.DataFile(u"KVG-CPR"_s), { kHeader + u"PRG1.TXT"_s, u"ancien"_s });
        auto session = drive.Open();
        QCOMPARE(Read(*session, 1).lines, QStringList { u"ancien"_s });
        // A new delivery moves the section and adds another.
        drive.WriteText(drive.DataFile(u"KVG-CPR"_s),
            { kHeader + u"PRG2.TXT"_s, u"deux"_s, kHeader + u"PRG1.TXT"_s, u"nouveau texte"_s });
        // Left in place, the PRG1.TXT restored earlier would win over the store, as loose files
        // do, and the old text would come back.
        QFile::remove(drive.TextFolder() + u"/PRG1.TXT"_s);
        QCOMPARE(Read(*session, 1).lines, QStringList { u"nouveau texte"_s });
        QCOMPARE(Read(*session, 2).lines, QStringList { u"deux"_s });
    }

    void copyrightBlockReplacesRecordLines_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("lyrics");
        QTest::addColumn<QStringList>("copyright"); // L1, L2, L3
        const QStringList record { u"© 1990 Alpha"_s, u"Rue A"_s,
            u"© Traduction 2001 Beta Rue B"_s };
        QTest::newRow("no block") << QStringList { u"a"_s, u""_s, u"b"_s }
                                  << QStringList { u"a"_s, u""_s, u"b"_s } << record;
        QTest::newRow("one line") << QStringList { u"a"_s, u"© 2000 X"_s } << QStringList { u"a"_s }
                                  << QStringList { u"© 2000 X"_s, record[1], record[2] };
        QTest::newRow("two lines")
            << QStringList { u"a"_s, u"©X"_s, u"Adresse"_s } << QStringList { u"a"_s }
            << QStringList { u"©X"_s, u"Adresse"_s, record[2] };
        QTest::newRow("three lines, the rest ignored")
            << QStringList { u"a"_s, u"© X"_s, u"Adr"_s, u"© Trad"_s, u"b"_s, u"© Y"_s }
            << QStringList { u"a"_s } << QStringList { u"© X"_s, u"Adr"_s, u"© Trad"_s };
        // A blank second block line empties L2 instead of keeping the record's address. With
        // nothing before the block, the lyrics are empty.
        QTest::newRow("an empty block line empties its line") << QStringList { u"© X"_s,
            u""_s } << QStringList() << QStringList { u"© X"_s, u""_s, record[2] };
        // " © b" starts with a blank, so no block begins and all three record lines stay.
        QTest::newRow("© not the first character")
            << QStringList { u"a"_s, u" © b"_s } << QStringList { u"a"_s, u" © b"_s } << record;
    }

    // The text is written as a loose file, so no store is involved. QTEST compares each value with
    // the data column of the same name.
    void copyrightBlockReplacesRecordLines()
    {
        QFETCH(QStringList, file);
        FixtureDrive drive;
        AddAdministrators(drive);
        ChantRecord song = Song(u"G"_s, 1);
        song.CopyrightAdmin = 1;
        song.CopyrightYear = 1990;
        song.TranslationAdmin = 2;
        song.TranslationYear = 2001;
        drive.AddSong(song);
        drive.WriteText(drive.TextFolder() + u"/PRG1.TXT"_s, file);
        auto session = drive.Open();
        const SongLyrics lyrics = Read(*session, 1);
        QTEST(lyrics.lines, "lyrics");
        QTEST((QStringList { lyrics.copyright.L1, lyrics.copyright.L2, lyrics.copyright.L3 }),
            "copyright");
    }

    // L1 is the sign, the year and the holder's name joined by blanks, and L2 is the holder's
    // first address line. L3 is "© Traduction", the translation year, and the name and address of
    // the translation administrator. With admin 0 and year 0, L1 keeps its two blanks around empty
    // parts. Translation administrator 0 leaves L3 empty even though the test sets a translation
    // year.
    void copyrightLinesFromTheRecord_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("admin");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("translationAdmin");
        QTest::addColumn<QStringList>("copyright");
        QTest::newRow("nothing: the sign and two blanks")
            << u"G"_s << 0 << 0 << 0 << QStringList { u"©  "_s, u""_s, u""_s };
        QTest::newRow("holder and translation")
            << u"G"_s << 1 << 1990 << 2
            << QStringList { u"© 1990 Alpha"_s, u"Rue A"_s, u"© Traduction 1985 Beta Rue B"_s };
        // Letter S gives three empty lines whatever the record holds.
        QTest::newRow("user song: only its file")
            << u"S"_s << 1 << 1990 << 2 << QStringList { u""_s, u""_s, u""_s };
        // Administrator numbers with no record, 300 and -4, give empty names and addresses, while
        // the signs, years and blanks remain.
        QTest::newRow("administrators beyond the file")
            << u"G"_s << 300 << 1990 << -4
            << QStringList { u"© 1990 "_s, u""_s, u"© Traduction 1985  "_s };
    }

    // The record is built after Open and is never added to the drive, so only the administrators
    // come from the database. TranslationYear is 1985 for every row.
    void copyrightLinesFromTheRecord()
    {
        QFETCH(QString, letter);
        QFETCH(int, admin);
        QFETCH(int, year);
        QFETCH(int, translationAdmin);
        FixtureDrive drive;
        AddAdministrators(drive);
        auto session = drive.Open();
        ChantRecord song = Song(letter, 1);
        song.CopyrightAdmin = qint16(admin);
        song.CopyrightYear = qint16(year);
        song.TranslationAdmin = qint16(translationAdmin);
        song.TranslationYear = 1985;
        const SongCopyright lines = LyricsReader::CopyrightLines(session->database, song);
        QTEST((QStringList { lines.L1, lines.L2, lines.L3 }), "copyright");
    }
};

QTEST_GUILESS_MAIN(TestLyrics)
#include "tst_lyrics.moc"
