// "cantrelo-cli search-copyright / copyright-songs / list-titles / list-keys": the rows of the
// copyright search and of the listings, as their windows show them.

#include "CliRunner.h"
#include "FixtureDrive.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

AdminRecord Admin(const QString &code, const QString &name, int by = 0)
{
    AdminRecord r;
    r.AdminCode = code;
    r.AdminName = name;
    r.AdministeredBy = qint16(by);
    return r;
}

ChantRecord Song(const QString &title, const QString &key, int author, int translation = 0)
{
    ChantRecord song = FixtureDrive::Song(title, u"Anonyme"_s, key);
    song.CopyrightAdmin = qint16(author);
    song.TranslationAdmin = qint16(translation);
    return song;
}

} // namespace

class TestCliListings : public QObject
{
    Q_OBJECT

    FixtureDrive m_drive;

private slots:
    void initTestCase()
    {
        m_drive.AddAdministrator(Admin(u"ZED"_s, u"Zed Songs"_s, 2));
        m_drive.AddAdministrator(Admin(u"ALPHA"_s, u"Alpha Music"_s));
        m_drive.AddAdministrator(Admin(u"ZED"_s, u"Zed bis"_s));
        m_drive.AddSong(Song(u"Zachée"_s, u"SOL MAJEUR"_s, 1)); // 1
        m_drive.AddSong(Song(u"Chantez"_s, u"sol mineur"_s, 3, 1)); // 2
        m_drive.AddSong(Song(u"Amen"_s, u"DO"_s, 1)); // 3
    }

    void commands_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        QTest::newRow("administrators sorted on their names")
            << QStringList { u"search-copyright"_s, u"music"_s }
            << u"ALPHA\tAlpha Music\nZED\tZed Songs/Alpha Music\n"_s;
        QTest::newRow("words joined by one blank") << QStringList { u"search-copyright"_s, u"zed"_s,
            u"alpha"_s } << u"ZED\tZed Songs/Alpha Music\n"_s;
        QTest::newRow("the first administrator of a code, songs sorted on their titles")
            << QStringList { u"copyright-songs"_s, u"ZED"_s }
            << u"Amen       (Anonyme)\t3\nZachée     (Anonyme)\t1\n"_s;
        QTest::newRow("translation") << QStringList { u"copyright-songs"_s, u"--translation"_s,
            u"ZED"_s } << u"Chantez    (Anonyme)\t2\n"_s;
        QTest::newRow("a code naming no administrator")
            << QStringList { u"copyright-songs"_s, u"NOBODY"_s } << QString();
        QTest::newRow("list by title from a prefix") << QStringList { u"list-titles"_s,
            u"b"_s } << u"2\tChantez\tAnonyme\tChantez\n1\tZachée\tAnonyme\tZachée\n"_s;
        QTest::newRow("a page past the end")
            << QStringList { u"list-titles"_s, u"--page"_s, u"2"_s } << QString();
        QTest::newRow("list by key: keys alike in five characters both listed")
            << QStringList { u"list-keys"_s, u"sol"_s }
            << u"sol mineur\t2\tChantez\tAnonyme\t\nSOL MAJEUR\t1\tZachée\tAnonyme\t\n"_s;
        QTest::newRow("key prefix cut to 10 characters")
            << QStringList { u"list-keys"_s, u"SOL"_s, u"MINEUR_AND_MORE"_s }
            << u"sol mineur\t2\tChantez\tAnonyme\t\nSOL MAJEUR\t1\tZachée\tAnonyme\t\n"_s;
    }

    void commands()
    {
        QFETCH(QStringList, args);
        const CliRun run = CliRunner::Run(m_drive.Drive(), args);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.code, 0);
        QTEST(run.out, "out");
    }

    void badPage()
    {
        const CliRun run = CliRunner::Run(m_drive.Drive(), { u"list-keys"_s, u"--page"_s, u"0"_s });
        QCOMPARE(run.code, 64);
    }
};

QTEST_GUILESS_MAIN(TestCliListings)
#include "tst_cli_listings.moc"
