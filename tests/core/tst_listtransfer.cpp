// The personal list written out as a text file, and whole-file saves that fail half-way.

#include "FileSizeLimit.h"
#include "FixtureDrive.h"
#include "TestFiles.h"
#include "lists/ListTransfer.h"
#include "lists/PersonalListFile.h"
#include "session/Session.h"
#include "util/Cp1252.h"
#include "util/Progress.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The fixture is built once in initTestCase and shared by every test, and each test writes its
// output into its own temporary folder.
class TestListTransfer : public QObject
{
    Q_OBJECT

    FixtureDrive m_drive;
    std::unique_ptr<Session> m_session;

    QString Lyrics(const QString &name) const { return m_drive.TextFolder() + u'/' + name; }

private slots:
    void initTestCase()
    {
        AdminRecord holder;
        holder.AdminName = u"Alpha"_s;
        holder.Address1 = u"2 rue Y"_s;
        AdminRecord translator;
        translator.AdminName = u"Beta"_s;
        translator.Address1 = u"1 rue X"_s;
        m_drive.AddAdministrator(holder);
        m_drive.AddAdministrator(translator);

        // The key's trailing blanks are trimmed in the output, which reads "Clé : Ré".
        ChantRecord translated = FixtureDrive::Song(u"Original"_s, u"Auteur"_s, u"Ré  "_s);
        translated.Titre2 = u"Second"_s;
        translated.Titre1Trdn = u"Traduit"_s;
        translated.Auteur2 = u"Autre"_s;
        translated.Tempo = u"Lent"_s;
        translated.References = u"Ps 23"_s;
        translated.CopyrightYear = 1990;
        translated.CopyrightAdmin = 1;
        translated.TranslationYear = 2001;
        translated.TranslationAdmin = 2;
        m_drive.AddSong(translated); // 1
        ChantRecord twoLines = FixtureDrive::Song(u"Deux lignes ©"_s);
        twoLines.CopyrightYear = 1985;
        twoLines.CopyrightAdmin = 1;
        twoLines.TranslationYear = 1999;
        twoLines.TranslationAdmin = 2;
        m_drive.AddSong(twoLines); // 2
        m_drive.AddSong(FixtureDrive::Song(u"Sans paroles"_s)); // 3
        ChantRecord own = FixtureDrive::Song(u"Chant à nous"_s, u"Nous"_s);
        own.SeriesLetter = u"S"_s;
        own.TextNumber = 1;
        own.CopyrightYear = 2020;
        own.CopyrightAdmin = 1;
        m_drive.AddSong(own); // 4
        // The songbook number returned is the one the link must name.
        const int songbook = m_drive.AddSongbook(u"Chants de Réveil"_s, u"CR"_s);
        m_drive.AddLink(songbook, 1, 12);

        // The leading blanks of a lyrics line are trimmed and its trailing blanks are kept, as the
        // expected "Ligne un" and "Ligne deux  " show.
        m_drive.WriteText(
            Lyrics(u"PRG1.TXT"_s), { u"   Ligne un"_s, QString(), u"Ligne deux  "_s });
        m_drive.WriteText(Lyrics(u"PRG2.TXT"_s),
            { u"Seule ligne"_s, u"©Texte et musique : B"_s, u"Droits réservés"_s });
        // Song 4, with series S and text 1, takes its lyrics from this file.
        m_drive.WriteText(Lyrics(u"PRS1.TXT"_s), { u"À nous"_s });
        m_session = m_drive.Open();
    }

    void transfer()
    {
        // The rows without a number, with 99 and with "abc" give no output, the key cell does not
        // replace the song's own key, and the repeated 1 writes song 1 a second time.
        const PersonalListRows rows { { u"Mi"_s, u"ORIGINAL"_s, u"1"_s },
            { u"Do"_s, u"HORS BASE"_s, {} }, { {}, u"SANS"_s, u"3"_s }, { {}, {}, u"2"_s },
            { {}, {}, u"4"_s }, { {}, {}, u"99"_s }, { {}, {}, u"abc"_s }, { {}, {}, u"1"_s } };
        const QStringList first { u"Traduit"_s, u"Original"_s, u"Second"_s, u"Auteur : Auteur"_s,
            u"Auteur(2) : Autre"_s, u"Clé : Ré"_s, u"Tempo : Lent"_s, u"Références : Ps 23"_s,
            QString(), u"Ligne un"_s, QString(), u"Ligne deux  "_s, QString(), u"© 1990 Alpha"_s,
            u"2 rue Y"_s, u"© Traduction 2001 Beta 1 rue X"_s, u"Chant N° 1"_s,
            u"Chants de Réveil N°12"_s, QString(), QString() };
        QStringList expected = first;
        // No copyright at all still gives its three lines.
        expected += { u"Sans paroles"_s, QString(), QString(), u"©  "_s, QString(), QString(),
            u"Chant N° 3"_s, QString(), QString(), QString() };
        expected += { u"Deux lignes ©"_s, QString(), u"Seule ligne"_s, QString(),
            u"©Texte et musique : B"_s, u"Droits réservés"_s, u"© Traduction 1999 Beta 1 rue X"_s,
            u"Chant N° 2"_s, QString(), QString(), QString() };
        expected += { u"Chant à nous"_s, u"Auteur : Nous"_s, QString(), u"À nous"_s, QString(),
            QString(), QString(), QString(), u"Chant N° 4"_s, QString(), QString(), QString() };
        expected += first;

        QTemporaryDir dir;
        const QString path = dir.filePath(u"liste.txt"_s);
        // The old, longer content must be replaced as a whole, not partly overwritten.
        TestFiles::Write(path, "ancien contenu plus long que rien");
        QVERIFY(ListTransfer::Write(m_session->database, rows, path, Progress::None()));
        // Splitting on LF gives one more piece than there are lines, because the file ends with a
        // line break.
        QCOMPARE(TestFiles::Bytes(path).split('\n').size(), expected.size() + 1);
        QCOMPARE(Cp1252::decode(TestFiles::Bytes(path)).split(u"\r\n"_s).mid(0, expected.size()),
            expected);
        QVERIFY(TestFiles::Bytes(path).endsWith("\r\n\r\n"));
        QVERIFY(!QFile::exists(Lyrics(u"PRG3.TXT"_s))); // missing lyrics leave no file
        // Only the list file is in the folder, so no temporary file was left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { u"liste.txt"_s });
    }

    void transferToAFolderFails()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"dossier.txt"_s);
        QVERIFY(QDir(dir.path()).mkdir(u"dossier.txt"_s));
        QVERIFY(!ListTransfer::Write(
            m_session->database, { { {}, {}, u"1"_s } }, path, Progress::None()));
        // The message names the path and adds no reason of its own.
        QCOMPARE(ListTransfer::CannotWriteMessage(u"/x/liste.txt"_s),
            u"Impossible d'écrire le fichier /x/liste.txt"_s);
    }

    // A disk that fills up half-way: the list and the transfer keep their old content, and no
    // temporary file stays behind.
    void savesFailingHalfWayKeepTheOldFile()
    {
        QTemporaryDir dir;
        const QString list = dir.filePath(u"KVL-REUN.RVX"_s);
        const QString text = dir.filePath(u"liste.txt"_s);
        const QByteArray old = "Do\tANCIEN\t1\r\n";
        TestFiles::Write(list, old);
        TestFiles::Write(text, old);
        PersonalListRows rows;
        // 250 rows with a 42-letter title come to far more than the 4096 bytes allowed.
        for (int i = 0; i < 250; ++i)
            rows.append({ u"Sol"_s, u"UN TITRE ASSEZ LONG POUR REMPLIR LE DISQUE"_s, u"1"_s });
        bool saved = true;
        bool transferred = true;
        bool appended = true;
        {
            // The limit holds only inside this block, so the checks below read the files without
            // it.
            FileSizeLimit fullDisk(4096);
            saved = PersonalListFile::Save(list, rows).Ok();
            transferred = ListTransfer::Write(m_session->database, rows, text, Progress::None());
            appended = PersonalListFile::Append(list, rows).Ok();
        }
        QVERIFY(!saved);
        QVERIFY(!transferred);
        QVERIFY(!appended);
        QCOMPARE(TestFiles::Bytes(list), old);
        QCOMPARE(TestFiles::Bytes(text), old);
        // Hidden files are listed as well, so a leftover hidden temporary file would make this
        // fail.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({ u"KVL-REUN.RVX"_s, u"liste.txt"_s }));
    }
};

QTEST_GUILESS_MAIN(TestListTransfer)
#include "tst_listtransfer.moc"
