// Saving songs: the song manager's record, title line, flags and copyright block rules, and the
// lyrics editor's save that keeps the block. Every case reads back the bytes it wrote.

#include "FixtureDrive.h"
#include "indexes/TitleIndex.h"
#include "lyrics/LyricsEdit.h"
#include "session/Session.h"
#include "songs/SongSaver.h"
#include "util/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The address expected from Beta's Address1 and Address2 joined by a comma and a blank; composed
// address lines and the translation line both end with it.
const QString kAddress = u"1 rue X, Paris"_s;

// Returns the raw bytes, or an empty array when the file can't be opened, so a deleted file
// compares as empty instead of stopping the test.
QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Administrator 1 "Alpha" is represented by 2 "Beta" at 1 rue X, Paris. Song 1 is a publisher
// song of Alpha (2001) translated by Beta (1990) with lyrics and no block; song 2 a user song
// "Amen" with lyrics and no block.
struct Fixture
{
    FixtureDrive drive;
    std::unique_ptr<Session> session;

    // Only song 1's lyrics can be replaced, to test a block already in its file; song 2's file
    // always holds two "Amen" lines. The session opens only after every record and file is in
    // place.
    Fixture(const QStringList &publisherLyrics = { u"Gloire"_s, u"À Dieu"_s })
    {
        AdminRecord alpha;
        alpha.AdminName = u"Alpha"_s;
        // Administrators are numbered in the order they are added, so 2 is Beta, added next.
        alpha.AdministeredBy = 2;
        drive.AddAdministrator(alpha);
        AdminRecord beta;
        beta.AdminName = u"Beta"_s;
        beta.Address1 = u"1 rue X"_s;
        beta.Address2 = u"Paris"_s;
        drive.AddAdministrator(beta);
        ChantRecord publisher
            = FixtureDrive::Song(u"Grand Dieu nous te bénissons"_s, u"Ritter"_s, u"Fa"_s);
        publisher.Tempo = u"Lent"_s;
        publisher.CopyrightYear = 2001;
        // Admin 1 with its representative composes "2001 Alpha/Beta"; translation admin 2 composes
        // "1990 Beta" followed by Beta's address.
        publisher.CopyrightAdmin = 1;
        publisher.TranslationYear = 1990;
        publisher.TranslationAdmin = 2;
        drive.AddSong(publisher);
        ChantRecord user = FixtureDrive::Song(u"Amen"_s);
        // Lyrics files are named PR, series letter and song number, so this song's file is
        // PRS2.TXT and song 1's is PRG1.TXT.
        user.SeriesLetter = u"S"_s;
        drive.AddSong(user);
        drive.WriteText(PublisherFile(), publisherLyrics);
        drive.WriteText(UserFile(), { u"Amen"_s, u"Amen"_s });
        session = drive.Open();
    }

    Database &db() { return session->database; }
    QString PublisherFile() const { return drive.TextFolder() + u"/PRG1.TXT"_s; }
    QString UserFile() const { return drive.TextFolder() + u"/PRS2.TXT"_s; }
    // Dereferences without a check, so only songs that exist may be passed.
    SongEdit Modify(int song) { return *SongSaver::Modify(db(), song); }
    // A failed save aborts the whole run, so cases that expect a failure call SongSaver::Save
    // directly.
    SavedChanges Save(const SongEdit &edit, const SongBoxes &boxes)
    {
        const auto changes = SongSaver::Save(db(), edit, boxes);
        if (!changes)
            qFatal("save failed");
        return *changes;
    }
};

} // namespace

class TestSongSaving : public QObject
{
    Q_OBJECT

private slots:
    void loadsBoxesFromRecordAndFile()
    {
        Fixture f({ u"Gloire"_s, u"©  Moi"_s, u"Ici"_s, u"© Trad"_s });
        const SongEdit edit = f.Modify(1);
        QCOMPARE(edit.boxes.Titre1, u"Grand Dieu nous te bénissons"_s);
        QCOMPARE(edit.boxes.Cle, u"Fa"_s);
        QCOMPARE(edit.boxes.lyrics, u"Gloire"_s);
        // A translation line shorter than its prefix leaves nothing.
        QCOMPARE(edit.boxes.copyright, (CopyrightBoxes { u"Moi"_s, u"Ici"_s, QString() }));
        // Song 2's file has no © line, so all three boxes stay empty.
        QCOMPARE(f.Modify(2).boxes.copyright, CopyrightBoxes());
        // Composed reads only the record and the administrators, not the block in the file.
        QCOMPARE(CopyrightBoxes::Composed(f.db(), edit.record),
            (CopyrightBoxes { u"2001 Alpha/Beta"_s, kAddress, u"1990 Beta "_s + kAddress }));
        // Only two songs exist, so asking for song 3 yields nothing.
        QVERIFY(!SongSaver::Modify(f.db(), 3));
    }

    void newSongAlwaysGetsABlock()
    {
        Fixture f;
        const auto edit = SongSaver::Add(f.db());
        QVERIFY(edit);
        // A new song takes the number after the last existing song.
        QCOMPARE(edit->song, 3);
        QCOMPARE(edit->lyricsPath, u"\\Oreun\\Kvl-Txt.RVX\\PRS3.TXT"_s);
        SongBoxes boxes;
        // Only the first 38 characters, up to "LONG ", fit the title field; the stored title is
        // those characters without the trailing blank.
        boxes.Titre1 = u"NOUVEAU CHANT AU TITRE BIEN PLUS LONG QUE SON CHAMP"_s;
        boxes.Auteur1 = u"MOI"_s;
        boxes.Cle = u"Ré"_s;
        // A © typed in the lyrics is written as a blank, so "Premier © vers" comes back with three
        // blanks in a row.
        boxes.lyrics = u"Premier © vers\nSecond"_s;
        const SavedChanges changes = f.Save(*edit, boxes);
        // A new song counts as a changed key and a changed title start.
        QVERIFY(changes.keyChanged && changes.titleStartChanged);
        QCOMPARE(f.db().Counts().SongCount, 3);
        // The data file grows by exactly one fixed-length record.
        QCOMPARE(QFileInfo(f.drive.DataFile(u"KVL-CHT"_s)).size(), 3 * ChantRecord::kLength);
        const ChantRecord saved = *f.db().ReadSong(3);
        QCOMPARE(saved.Titre1, u"NOUVEAU CHANT AU TITRE BIEN PLUS LONG "_s.trimmed());
        QCOMPARE(saved.SeriesLetter, u"S"_s);
        QCOMPARE(saved.TextNumber, 3);
        QCOMPARE(f.db().ReadTitleLine(3), TitleIndex::TitleLine(saved));
        // No administrator composes a single blank, which an empty box differs from.
        QCOMPARE(Bytes(f.drive.TextFolder() + u"/PRS3.TXT"_s),
            Cp1252::encode(u"Premier   vers\r\nSecond\r\n© \r\n\r\n\r\n"_s));
        const SongEdit again = f.Modify(3);
        // Reading back "© " and two empty lines gives the same empty boxes the song was saved
        // with.
        QCOMPARE(again.boxes.copyright, CopyrightBoxes());
        QCOMPARE(again.boxes.lyrics, u"Premier   vers\nSecond"_s);
    }

    void publisherBlockOnlyWhenChanged()
    {
        Fixture f;
        SongEdit edit = f.Modify(1);
        // Boxes equal to the composed ones write no block, and the last lyrics line gets no line
        // end.
        f.Save(edit, edit.boxes);
        const QByteArray lyricsOnly = Cp1252::encode(u"Gloire\r\nÀ Dieu"_s);
        QCOMPARE(Bytes(f.PublisherFile()), lyricsOnly);

        SongBoxes changed = edit.boxes;
        // Turns "1 rue X" into "2 rue X", so the address no longer matches the composed one.
        changed.copyright.address[0] = u'2';
        f.Save(edit, changed);
        QCOMPARE(Bytes(f.PublisherFile()),
            lyricsOnly
                + Cp1252::encode(u"\r\n© 2001 Alpha/Beta\r\n2 rue X, Paris\r\n"
                                 "© Traduction 1990 Beta 1 rue X, Paris\r\n"_s));

        edit = f.Modify(1);
        QCOMPARE(edit.boxes.copyright.address, u"2 rue X, Paris"_s);
        SongBoxes restored = edit.boxes;
        // Setting the boxes back to the composed values makes them equal again, so the saved file
        // drops the block.
        restored.copyright = CopyrightBoxes::Composed(f.db(), edit.record); // "Rétablir"
        f.Save(edit, restored);
        QCOMPARE(Bytes(f.PublisherFile()), lyricsOnly);
    }

    // keyChanged ignores trailing blanks. titleStartChanged compares only the first ten characters
    // of the indexed title, case included: "Grand Dieu" is kept in one row, "Grand dieu" differs
    // in another. The indexed title is the translated one once it is set.
    void flags_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("keyChanged");
        QTest::addColumn<bool>("titleStartChanged");
        QTest::newRow("tempo only") << u"Tempo"_s << u"Vif"_s << false << false;
        QTest::newRow("key") << u"Cle"_s << u"Sol"_s << true << false;
        QTest::newRow("key with trailing blanks") << u"Cle"_s << u"Fa  "_s << false << false;
        QTest::newRow("title after its tenth character")
            << u"Titre1"_s << u"Grand Dieu, gloire à toi"_s << false << false;
        QTest::newRow("title start") << u"Titre1"_s << u"Grand dieu nous"_s << false << true;
        QTest::newRow("translated title replaces the title")
            << u"Titre1Trdn"_s << u"Großer Gott"_s << false << true;
    }

    void flags()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        Fixture f;
        const SongEdit edit = f.Modify(1);
        SongBoxes boxes = edit.boxes;
        // Points at the box named by the row, so one body serves all four fields.
        QString *target = field == u"Tempo"_s ? &boxes.Tempo
            : field == u"Cle"_s               ? &boxes.Cle
            : field == u"Titre1"_s            ? &boxes.Titre1
                                              : &boxes.Titre1Trdn;
        *target = value;
        const SavedChanges changes = f.Save(edit, boxes);
        QTEST(changes.keyChanged, "keyChanged");
        QTEST(changes.titleStartChanged, "titleStartChanged");
        // Whatever the flags say, the stored title line must equal the one derived from the saved
        // record.
        QCOMPARE(f.db().ReadTitleLine(1), TitleIndex::TitleLine(*f.db().ReadSong(1)));
    }

    void abandoningANewSongLeavesNothing()
    {
        Fixture f;
        // Abandon must undo Add, so the count and the data file end at two songs and the lyrics
        // file is deleted.
        const SongEdit edit = *SongSaver::Add(f.db());
        const QString file = f.drive.TextFolder() + u"/PRS3.TXT"_s;
        QFile(file).open(QIODevice::WriteOnly); // an empty file made meanwhile
        SongSaver::Abandon(f.db(), edit);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(f.db().Counts().SongCount, 2);
        QCOMPARE(QFileInfo(f.drive.DataFile(u"KVL-CHT"_s)).size(), 2 * ChantRecord::kLength);
    }

    void failedLyricsWriteChangesNothing()
    {
        Fixture f;
        const SongEdit edit = *SongSaver::Add(f.db());
        // A folder at the file's path makes the lyrics write fail.
        QDir().mkpath(f.drive.TextFolder() + u"/PRS3.TXT"_s); // a folder where the file goes
        SongBoxes boxes;
        boxes.Titre1 = u"X"_s;
        // When the lyrics can't be written, Save reports failure and adds no record.
        QVERIFY(!SongSaver::Save(f.db(), edit, boxes));
        QCOMPARE(f.db().Counts().SongCount, 2);
        QCOMPARE(QFileInfo(f.drive.DataFile(u"KVL-CHT"_s)).size(), 2 * ChantRecord::kLength);
    }

    void editorKeepsOrComposesTheBlock_data()
    {
        QTest::addColumn<int>("song");
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        // The leading CRLF ends the last typed line, so no empty line separates the lyrics from
        // the block.
        const QString composed
            = u"\r\n© 2001 Alpha/Beta\r\n1 rue X, Paris\r\n© Traduction 1990 Beta 1 rue X, Paris\r\n"_s;
        QTest::newRow("publisher song gets its composed block")
            << 1 << QStringList { u"Gloire"_s } << u"Gloire\n\nFin"_s
            << u"Gloire\r\n\r\nFin"_s + composed;
        QTest::newRow("block as the last line keeps the composed lines")
            << 1 << QStringList { u"Gloire"_s, u"© Moi"_s } << u"Gloire"_s
            << u"Gloire\r\n© Moi\r\n1 rue X, Paris\r\n© Traduction 1990 Beta 1 rue X, Paris\r\n"_s;
        // In a user song with no block, © becomes a blank, no block is added, and the last line
        // has no line end.
        QTest::newRow("user song without a block gets none")
            << 2 << QStringList { u"Amen"_s } << u"Amen ©\nAmen"_s << u"Amen  \r\nAmen"_s;
        // A user song's own block is written back as read, "©Moi" unchanged, with an empty third
        // line for the missing translation.
        QTest::newRow("user song keeps its own block")
            << 2 << QStringList { u"Amen"_s, u"©Moi"_s, u"Ici"_s } << u"Amen"_s
            << u"Amen\r\n©Moi\r\nIci\r\n\r\n"_s;
    }

    void editorKeepsOrComposesTheBlock()
    {
        QFETCH(int, song);
        QFETCH(QStringList, file);
        QFETCH(QString, typed);
        Fixture f(file);
        // The fixture writes its argument only to song 1's file, so song 2's file is rewritten
        // here.
        if (song == 2)
            f.drive.WriteText(f.UserFile(), file);
        const auto edit = LyricsEdit::Load(f.db(), song);
        QVERIFY(edit);
        // In every row the lyrics are the file's first line, because the block or the end of the
        // file follows it.
        QCOMPARE(edit->lyrics, file.first());
        QVERIFY(edit->Save(f.db(), typed));
        QTEST(Cp1252::decode(Bytes(song == 1 ? f.PublisherFile() : f.UserFile())), "written");
    }

    void editorLoadsTitleAndAbandonsEmptyFile()
    {
        Fixture f;
        QFile::remove(f.UserFile());
        // A missing lyrics file still loads, with the title line from the record and empty lyrics.
        const auto edit = LyricsEdit::Load(f.db(), 2);
        QCOMPARE(edit->titleLine, u"Amen"_s);
        QCOMPARE(edit->lyrics, QString());
        QFile(f.UserFile()).open(QIODevice::WriteOnly);
        // Abandon deletes the empty file created since Load.
        edit->Abandon(f.db());
        QVERIFY(!QFile::exists(f.UserFile()));
        // Song number 0 doesn't exist, so Load yields nothing.
        QVERIFY(!LyricsEdit::Load(f.db(), 0));
    }
};

QTEST_GUILESS_MAIN(TestSongSaving)
#include "tst_songsaving.moc"
