// What the song viewer shows of a song: which titles go to which labels, the copyright label
// composed from the record and the lyrics file's block, and the songbooks in use.

#include "FixtureDrive.h"
#include "session/Session.h"
#include "songs/SongView.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Administrator 1 is represented by 2, whose address is the one to contact.
void AddAdministrators(FixtureDrive &drive)
{
    AdminRecord alpha;
    alpha.AdminCode = u"ALPHA"_s;
    alpha.AdminName = u"Alpha"_s;
    alpha.AdministeredBy = 2;
    drive.AddAdministrator(alpha);
    AdminRecord beta;
    beta.AdminCode = u"BETA"_s;
    beta.AdminName = u"Beta"_s;
    beta.Address1 = u"1 rue X"_s;
    beta.Address3 = u"Paris"_s;
    drive.AddAdministrator(beta);
}

// Translation year is always 1990. The lyrics file is written only for a non-empty list, so an
// empty list means the song has no file. Returns the new song's number.
int AddSong(FixtureDrive &drive, const QString &letter, const QStringList &lyrics, int year = 0,
    int admin = 0, int translationAdmin = 0)
{
    ChantRecord song = FixtureDrive::Song(u"Titre"_s);
    song.SeriesLetter = letter;
    song.CopyrightYear = qint16(year);
    song.CopyrightAdmin = qint16(admin);
    song.TranslationYear = 1990;
    song.TranslationAdmin = qint16(translationAdmin);
    const int n = drive.AddSong(song);
    if (!lyrics.isEmpty())
        drive.WriteText(
            drive.TextFolder() + u"/PR"_s + letter + QString::number(n) + u".TXT"_s, lyrics);
    return n;
}

} // namespace

class TestSongView : public QObject
{
    Q_OBJECT

    FixtureDrive m_drive;
    std::unique_ptr<Session> m_session;

private slots:
    void initTestCase()
    {
        AddAdministrators(m_drive);
        ChantRecord translated = FixtureDrive::Song(u"Stille Nacht"_s, u"Mohr"_s, u"Sib"_s);
        translated.Titre2 = u"Weihnachtslied"_s;
        translated.Titre2Trdn = u"Douce nuit"_s; // only the second translated title
        m_drive.AddSong(translated); // 1
        ChantRecord plain = FixtureDrive::Song(u"Amen"_s);
        plain.Titre2 = u"Sous-titre"_s;
        plain.Titre1Trdn = u"   "_s; // blanks are no translation
        m_drive.AddSong(plain); // 2
        m_drive.AddSongbook(u"Chants d'Ici"_s, u"CHR"_s);
        // The last argument marks "Ancien" as not in use.
        m_drive.AddSongbook(u"Ancien"_s, u"ANC"_s, false);
        m_drive.AddSongbook(u"Zèbre"_s, u"ZEB"_s);
        // Arguments are songbook, song and number. Song 1 is 12 in CHR and has number 0 in ZEB;
        // song 2 is 7 in ZEB.
        m_drive.AddLink(1, 1, 12);
        m_drive.AddLink(2, 1, 4); // songbook not in use
        m_drive.AddLink(0, 0, 0);
        m_drive.AddLink(3, 1, 0);
        m_drive.AddLink(3, 2, 7);
        m_session = m_drive.Open();
    }

    // Once any translated title is non-blank, the TitreT labels get the translated titles and
    // Titre1 and Titre2 the originals. Otherwise the TitreT labels get the originals and the
    // others stay empty.
    void translatedTitleRule()
    {
        Database &db = m_session->database;
        const auto translated = SongView::Compose(db, 1);
        QVERIFY(translated);
        QCOMPARE(translated->TitreT1, QString());
        QCOMPARE(translated->TitreT2, u"Douce nuit"_s);
        QCOMPARE(translated->Titre1, u"Stille Nacht"_s);
        QCOMPARE(translated->Titre2, u"Weihnachtslied"_s);
        QCOMPARE(translated->Auteur1, u"Mohr"_s);
        QCOMPARE(translated->Cle, u"Sib"_s);
        const auto plain = SongView::Compose(db, 2);
        QCOMPARE(plain->TitreT1, u"Amen"_s);
        QCOMPARE(plain->TitreT2, u"Sous-titre"_s);
        QCOMPARE(plain->Titre1, QString());
        QCOMPARE(plain->Titre2, QString());
        // Song numbers outside 1 to the song count yield nothing.
        QVERIFY(!SongView::Compose(db, 0));
        QVERIFY(!SongView::Compose(db, db.Counts().SongCount + 1));
    }

    void songbooksInUseOnly()
    {
        Database &db = m_session->database;
        const auto view = SongView::Compose(db, 1);
        QCOMPARE(view->songbooks.size(), size_t(2));
        // Code padded to 8 characters, name padded to 35 (12 + 23), an empty 20-character column,
        // then the number.
        QCOMPARE(view->songbooks[0].RowText(),
            u"CHR     \tChants d'Ici"_s + QString(23, u' ') + u'\t' + QString(20, u' ')
                + u"\t12"_s);
        QCOMPARE(view->songbooks[0].Reference(), u"CHR 12"_s);
        QCOMPARE(view->songbooks[1].Reference(), u"ZEB "_s); // number 0 writes nothing
        // Song 2's link to "Ancien" is dropped because that songbook is not in use, leaving only
        // ZEB.
        QCOMPARE(SongView::Compose(db, 2)->songbooks.size(), size_t(1));
        // A song with no links gets no rows.
        QVERIFY(SongView::SongbookRows(db, 99).empty());
    }

    void copyrightLabel_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("admin");
        QTest::addColumn<int>("translationAdmin");
        QTest::addColumn<QStringList>("label");
        QTest::addColumn<QStringList>("lyrics");
        const QString address = u"1 rue X, Paris"_s;
        const QString translation = u"© Traduction 1990 Beta 1 rue X, Paris"_s;
        // A user song's label comes only from its file, so year 2001 and admin 1 are ignored. With
        // no block the label is "© " and an empty line, and all the lyrics are shown.
        QTest::newRow("user song without a block")
            << u"S"_s << QStringList { u"La"_s, QString(), u"Fin"_s } << 2001 << 1 << 0
            << QStringList { u"© "_s, QString() } << QStringList { u"La"_s, QString(), u"Fin"_s };
        QTest::newRow("user song without a file")
            << u"S"_s << QStringList() << 0 << 0 << 0 << QStringList { u"© "_s, QString() }
            << QStringList();
        QTest::newRow("publisher song from the record")
            << u"G"_s << QStringList { u"La"_s } << 2001 << 1 << 2
            << QStringList { u"© 2001 Alpha/Beta"_s, address, translation }
            << QStringList { u"La"_s };
        // Year 0 leaves the blank where the year goes. Admin 2 has no representative, so the label
        // shows only "Beta". Translation admin 0 gives no translation line.
        QTest::newRow("year 0 keeps its blank")
            << u"G"_s << QStringList { u"La"_s } << 0 << 2 << 0
            << QStringList { u"©  Beta"_s, address } << QStringList { u"La"_s };
        // A lone block line loses its extra blanks after ©, and the address and translation are
        // composed from the record.
        QTest::newRow("block as the last line keeps the composed lines")
            << u"G"_s << QStringList { u"La"_s, u"©    Maison Z"_s } << 2001 << 1 << 2
            << QStringList { u"© Maison Z"_s, address, translation } << QStringList { u"La"_s };
        // The block is the © line and the two lines after it: "©Moi" becomes "© Moi", and "Plus"
        // is shown nowhere.
        QTest::newRow("whole block, later lines ignored")
            << u"S"_s
            << QStringList { u"La"_s, u"©Moi"_s, QString(), u"© Traduction Toi"_s, u"Plus"_s } << 0
            << 0 << 0 << QStringList { u"© Moi"_s, QString(), u"© Traduction Toi"_s }
            << QStringList { u"La"_s };
    }

    void copyrightLabel()
    {
        QFETCH(QString, letter);
        QFETCH(QStringList, file);
        QFETCH(int, year);
        QFETCH(int, admin);
        QFETCH(int, translationAdmin);
        FixtureDrive drive;
        AddAdministrators(drive);
        // Every row builds a fresh drive, so the song added here is its only one.
        const int n = AddSong(drive, letter, file, year, admin, translationAdmin);
        auto session = drive.Open();
        const auto view = SongView::Compose(session->database, n);
        QVERIFY(view);
        QTEST(view->copyright, "label");
        QTEST(view->lyrics, "lyrics");
    }
};

QTEST_GUILESS_MAIN(TestSongView)
#include "tst_songview.moc"
