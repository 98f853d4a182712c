// The text export: each of the four files, byte for byte, over a small database holding the
// awkward cases (a chain of administrators, a missing translation administrator, year 0, a tab in
// a field, numbers out of range, removed links, a songbook not in use), and an unwritable file.

#include "FixtureDrive.h"
#include "TestFiles.h"
#include "maintenance/TextExport.h"
#include "session/Session.h"
#include "util/Cp1252.h"
#include "util/Progress.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(TextExport::Kind)

namespace {

AdminRecord Admin(const QString &code, const QString &name, const QString &town, int by = 0)
{
    AdminRecord admin;
    admin.AdminCode = code;
    admin.AdminName = name;
    admin.Address1 = u"1 rue Haute"_s;
    admin.Address3 = town;
    admin.AdministeredBy = qint16(by);
    return admin;
}

// Builds the export fixture. Administrator 1, ZED, administers administrator 2, ALPHA. The Amen
// song has a tab in its translated title and CR LF in its references. The Bizarre song points at
// administrators 99 and -4, which do not exist. The links include a removed one, one to songbook 7
// and one to song 9.
struct Exported
{
    Exported()
    {
        drive.AddAdministrator(Admin(u"ZED"_s, u"Zed Musique"_s, u"Lyon"_s));
        drive.AddAdministrator(Admin(u"ALPHA"_s, u"Alpha"_s, u"Paris"_s, 1));
        ChantRecord amen = FixtureDrive::Song(u"Amen"_s, u"Bach"_s, u"Ré"_s);
        amen.Titre1Trdn = u"Ainsi\tsoit-il"_s;
        amen.References = u"Ps 1\r\n2"_s;
        amen.CopyrightYear = 1990;
        amen.CopyrightAdmin = 2;
        amen.TranslationYear = 2001;
        drive.AddSong(amen);
        ChantRecord bad = FixtureDrive::Song(u"Bizarre"_s);
        bad.CopyrightAdmin = 99;
        bad.TranslationAdmin = -4;
        drive.AddSong(bad);
        drive.AddSongbook(u"Chants de Fête"_s, u"CHF"_s, true, u"Éditions"_s);
        drive.AddSongbook(u"Ancien"_s, u"ANC"_s, false);
        drive.AddLink(1, 1, 12);
        drive.AddLink(0, 0, 0);
        drive.AddLink(2, 2, 3);
        drive.AddLink(7, 1, 4);
        drive.AddLink(1, 9, 5);
        session = drive.Open();
    }
    // The drive is declared before the session, so it is destroyed after it and outlives the open
    // database.
    FixtureDrive drive;
    std::unique_ptr<Session> session;
};

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void files_data()
    {
        QTest::addColumn<TextExport::Kind>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        // Rows are sorted by code, so ALPHA comes first although ZED is record 1; ALPHA's full
        // name follows its chain to ZED, and its address is ZED's, Lyon, not its own town of
        // Paris.
        QTest::newRow("copyrights") << TextExport::Kind::Copyrights << u"Copyrights.TXT"_s
                                    << QStringList { u"Code\tNom\tNom complet\tAdresse"_s,
                                           u"ALPHA\tAlpha\tAlpha/Zed Musique\t1 rue Haute, Lyon"_s,
                                           u"ZED\tZed Musique\tZed Musique\t1 rue Haute, Lyon"_s };
        // The tab in the translated title and the CR LF in the references each become spaces, so
        // "Ps 1\r\n2" turns into "Ps 1  2"; the translation year is kept even though no
        // translation administrator is set, and Bizarre's out-of-range administrators and year 0
        // leave empty cells.
        QTest::newRow("songs") << TextExport::Kind::Chants << u"Chants.TXT"_s
                               << QStringList {
                                      u"Numero-Base\tTitre-Chant\tRéférences\tSource\tClé\tTempo\t"
                                      u"Année-Copyright-Auteur\tCopyright-Auteur\t"
                                      u"Année-Copyright-Traducteur\tCopyright-Traducteur"_s,
                                      u"1\tAinsi soit-il (Bach)\tPs 1  2\t\tRé\t\t1990\tAlpha/Zed "
                                      u"Musique\t2001\t"_s,
                                      u"2\tBizarre\t\t\t\t\t\t\t\t"_s,
                                  };
        QTest::newRow("songs in detail")
            << TextExport::Kind::ChantsDetail << u"Chants en détail.TXT"_s
            << QStringList {
                   u"Numero-Base\tTitre1-Original\tTitre2-Original\tTitre1-Traduit\tTitre2-"
                   u"Traduit\t"
                   u"Auteur1\tAuteur2\tRéférences\tSource\tClé\tTempo\tAnnée-Copyright-Auteur\t"
                   u"Code-Copyright-Auteur\tCopyright-Auteur\tAnnée-Copyright-Traducteur\t"
                   u"Code-Traducteur\tCopyright-Traducteur"_s,
                   u"1\tAmen\t\tAinsi soit-il\t\tBach\t\tPs 1  2\t\tRé\t\t1990\tALPHA\tAlpha/Zed "
                   u"Musique\t2001\t\t"_s,
                   u"2\tBizarre\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t"_s,
               };
        // Only the links to an existing song and songbook give rows, and the songbook flagged
        // false with no publisher is still exported; Bizarre's administrator 99 gives empty code
        // and name cells.
        QTest::newRow("songbooks")
            << TextExport::Kind::Recueils << u"Recueils.TXT"_s
            << QStringList {
                   u"Numero-Base\tReference-Chant\tTitre-Chant\tNom-Recueil\tEditeur-Recueil\t"
                   u"Code-Copyright\tNom-Copyright"_s,
                   u"1\tCHF 12\tAinsi soit-il (Bach)\tChants de Fête\tÉditions\tALPHA\tAlpha/Zed "
                   u"Musique"_s,
                   u"2\tANC 3\tBizarre\tAncien\t\t\t"_s,
               };
    }

    void files()
    {
        QFETCH(TextExport::Kind, kind);
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        Exported exported;
        // "Mes chants" removed since the start is made again.
        const QString folder = exported.session->folders.SongsDocumentsFolder;
        // The folder is removed, so Write must create it before writing.
        QVERIFY(QDir(folder).removeRecursively());
        const TextExport::Result result
            = TextExport::Write(exported.session->database, kind, folder, Progress::None());
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(result.path, folder + u'/' + name);
        QByteArray expected;
        for (const QString &line : lines)
            expected += Cp1252::encode(line) + "\r\n";
        QCOMPARE(TestFiles::Bytes(result.path), expected);
    }

    void unwritableFileSaysWhy()
    {
        Exported exported;
        const QString folder = exported.session->folders.SongsDocumentsFolder;
        const QString path = folder + u"/Chants.TXT"_s;
        // A folder with the file's name makes the file impossible to open.
        QDir().mkpath(path); // a folder in the file's place
        const TextExport::Result result = TextExport::Write(
            exported.session->database, TextExport::Kind::Chants, folder, Progress::None());
        QVERIFY(!result.ok);
        QVERIFY2(result.message.startsWith(u"Impossible d'écrire le fichier "_s + path + u" : "_s),
            qPrintable(result.message));
        // After the file name a reason must follow, so the message is longer than its fixed
        // prefix.
        QVERIFY(result.message.size()
            > (u"Impossible d'écrire le fichier "_s + path + u" : "_s).size());
    }
};

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
