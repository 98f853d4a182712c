// Naming a song by number or songbook reference, the short texts of song lists, and the order
// files, whose songs with equal keys must come out as the gap sort leaves them.

#include "FixtureDrive.h"
#include "indexes/TitleIndex.h"
#include "session/Session.h"
#include "songs/SongLookup.h"
#include "songs/SongTexts.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<int> OrderFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    QList<int> songs;
    // Each pair of bytes is one song number, low byte first, cast to a signed 16-bit value, so
    // bytes 05 00 give 5. The i + 1 bound drops a trailing odd byte. A file that cannot be opened
    // yields no bytes and so an empty list.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        songs.append(qint16(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8)));
    return songs;
}

} // namespace

class TestLookup : public QObject
{
    Q_OBJECT

    // 60 songs; songbook 3 is CHR, where song 57 is number 12; DUO 5 names two songs.
    FixtureDrive m_drive;
    // Opened once in initTestCase over m_drive and shared by entries and titleRows, so those slots
    // must leave the fixture as it is.
    std::unique_ptr<Session> m_session;

private slots:
    // Each AddLink passes the songbook, the song, then the number in that songbook, as the CHR
    // link (3, 57, 12) shows. Songbooks 0 and 201 are not among the three added here. Song 99 lies
    // past the 60 songs, and the ZEB 7 row expects that link to name no song.
    void initTestCase()
    {
        for (int i = 1; i <= 60; ++i)
            m_drive.AddSong(FixtureDrive::Song(u"Chant "_s + QString::number(i)));
        m_drive.AddSongbook(u"Zèbre"_s, u"ZEB"_s);
        m_drive.AddSongbook(u"Duo"_s, u"DUO"_s);
        m_drive.AddSongbook(u"Chants d'Ici"_s, u"CHR"_s);
        m_drive.AddLink(3, 57, 12);
        m_drive.AddLink(2, 4, 5);
        m_drive.AddLink(2, 6, 5);
        m_drive.AddLink(0, 0, 0);
        m_drive.AddLink(201, 9, 12);
        m_drive.AddLink(1, 99, 7);
        m_session = m_drive.Open();
    }

    // The columns are the typed entry, the count style (1 selects SignBlank in entries, anything
    // else Plain), the expected song (0 for none), the rewritten entry (empty when none is given)
    // and the message. A reference must match exactly: an upper-case code, one blank and a number
    // with no leading zero.
    void entries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("song");
        QTest::addColumn<QString>("rewritten");
        QTest::addColumn<QString>("message");
        const QString none = u"Saisie incorrecte / Référence inexistante"_s;
        QTest::newRow("reference") << u"CHR 12"_s << 0 << 57 << QString() << QString();
        QTest::newRow("leading zero") << u"CHR 012"_s << 0 << 0 << QString() << none;
        QTest::newRow("no blank") << u"CHR12"_s << 0 << 0 << QString() << none;
        QTest::newRow("lower case") << u"chr 12"_s << 0 << 0 << QString() << none;
        QTest::newRow("link to a missing song") << u"ZEB 7"_s << 0 << 0 << QString() << none;
        QTest::newRow("removed link") << u" "_s << 0 << 0 << QString() << none;
        QTest::newRow("two songs") << u"DUO 5"_s << 0 << 0 << QString()
                                   << u"Plusieurs chants portent la référence DUO 5"_s;
        // A plain number is trimmed and rewritten without its blanks, so " 7 " becomes "7".
        QTest::newRow("number with blanks") << u" 7 "_s << 0 << 7 << u"7"_s << QString();
        // A fraction rounds half to even: 6.5 gives song 6, and the entry is rewritten as "6".
        QTest::newRow("half to even") << u"6.5"_s << 0 << 6 << u"6"_s << QString();
        QTest::newRow("zero") << u"0"_s << 0 << 0 << u"0"_s
                              << u"Un N° de Chant doit être compris entre 1 et 60"_s;
        // With SignBlank the range message carries an extra blank before the count, so two blanks
        // come before 60 instead of one.
        QTest::newRow("too big, print style")
            << u"61"_s << 1 << 0 << u"61"_s << u"Un N° de Chant doit être compris entre 1 et  60"_s;
        // A value past 32 bits still gets the range message, but unlike "61" its rewritten entry
        // stays unset.
        QTest::newRow("beyond 32 bits") << u"1E12"_s << 0 << 0 << QString()
                                        << u"Un N° de Chant doit être compris entre 1 et 60"_s;
        QTest::newRow("empty") << QString() << 0 << 0 << QString() << none;
    }

    // value_or(QString()) makes an unset rewritten entry compare equal to an empty one, so the
    // rows cannot tell the two apart.
    void entries()
    {
        QFETCH(QString, entry);
        QFETCH(int, style);
        QFETCH(int, song);
        QFETCH(QString, rewritten);
        QFETCH(QString, message);
        Database &db = m_session->database;
        const SongEntryResult result = SongLookup::ReadSongEntry(
            db, entry, style ? CountStyle::SignBlank : CountStyle::Plain);
        QCOMPARE(int(result.song), song);
        QCOMPARE(result.rewrittenEntry.value_or(QString()), rewritten);
        QCOMPARE(result.message, message);
    }

    // The row text is the title, a tab and the song number. Numbers 0 and 61 fall outside 1 to 60
    // and must give an empty text.
    void titleRows()
    {
        QCOMPARE(SongTexts::TitleRowText(m_session->database, 12), u"Chant 12\t12"_s);
        QCOMPARE(SongTexts::TitleRowText(m_session->database, 0), QString());
        QCOMPARE(SongTexts::TitleRowText(m_session->database, 61), QString());
    }

    // A short title is followed by blanks before the author in parentheses, while a 12-letter
    // title gets a single blank. A translated title replaces the title, and with no author no
    // parentheses follow.
    void titleLines_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("translated");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("line");
        QTest::newRow("short title")
            << u"Amen"_s << QString() << u"Bach"_s << u"Amen       (Bach)"_s;
        // Appending x to the 11 characters of "Alléluia 12" makes the 12-letter title.
        QTest::newRow("12 letters")
            << u"Alléluia 12"_s.append(u'x') << QString() << u"X"_s << u"Alléluia 12x (X)"_s;
        QTest::newRow("translated wins")
            << u"Stille Nacht"_s << u"Douce nuit"_s << QString() << u"Douce nuit"_s;
        // 38 T, then " (", 27 A and ")" make 68 characters. Cutting at 65 keeps 25 A and drops the
        // closing parenthesis.
        QTest::newRow("cut at 65") << QString(38, u'T') << QString() << QString(27, u'A')
                                   << QString(38, u'T') + u" ("_s + QString(25, u'A');
    }

    void titleLines()
    {
        QFETCH(QString, title);
        QFETCH(QString, translated);
        QFETCH(QString, author);
        QFETCH(QString, line);
        ChantRecord song = FixtureDrive::Song(title, author);
        song.Titre1Trdn = translated;
        // The expected line is padded to 65 characters, so every title line must have exactly that
        // width.
        QCOMPARE(TitleIndex::TitleLine(song), line.leftJustified(65));
    }

    // Song 1 is number 4 in Zèbre and number 0 in Arc. While Arc is added with false, only Zèbre
    // appears. Once the songbook file is cut back and Arc is added again with true, Arc comes
    // first with its bare name, and the two are joined by " / ".
    void songbookReferences()
    {
        FixtureDrive drive;
        drive.AddSong(FixtureDrive::Song(u"Chant"_s));
        drive.AddSongbook(u"Zèbre"_s, u"Z"_s);
        drive.AddSongbook(u"Arc"_s, u"A"_s, false);
        drive.AddLink(1, 1, 4);
        drive.AddLink(2, 1, 0);
        auto session = drive.Open();
        QCOMPARE(SongTexts::SongbookReferencesText(session->database, 1), u"Zèbre N°4"_s);
        QFile::resize(drive.DataFile(u"KVL-REC"_s), 66);
        drive.AddSongbook(u"Arc"_s, u"A"_s, true);
        session = drive.Open();
        QCOMPARE(SongTexts::SongbookReferencesText(session->database, 1), u"Arc / Zèbre N°4"_s);
        QCOMPARE(SongTexts::SongbookReferencesText(session->database, 0), QString());
    }

    void equalKeysKeepTheGapSortOrder()
    {
        // Keys B A C A A: the gap sort lists the three A songs as 5, 2, 4 (not 2, 4, 5).
        FixtureDrive drive;
        const char16_t *titles[] = { u"Bénis", u"Amen", u"Credo", u"Amen", u"Amen" };
        const char16_t *keys[] = { u"ré", u"Do", u"Mi", u"Do", u"Do" };
        for (int i = 0; i < 5; ++i)
            drive.AddSong(
                FixtureDrive::Song(QString::fromUtf16(titles[i]), {}, QString::fromUtf16(keys[i])));
        // Opening the drive is what writes KVL-OCHT in title order and KVL-OCLE in key order; the
        // session itself is not kept.
        drive.Open();
        QCOMPARE(OrderFile(drive.DataFile(u"KVL-OCHT"_s)), (QList<int> { 5, 2, 4, 1, 3 }));
        // "ré" is upper-cased to "RÉ", which sorts after "MI".
        QCOMPARE(OrderFile(drive.DataFile(u"KVL-OCLE"_s)), (QList<int> { 5, 2, 4, 3, 1 }));
    }
};

QTEST_GUILESS_MAIN(TestLookup)
#include "tst_lookup.moc"
