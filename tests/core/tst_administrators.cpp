// Copyright administrators: name chains and addresses, lookup by code, and the code and order
// files kept beside KVG-ADMT.

#include "FixtureDrive.h"
#include "TestFiles.h"
#include "indexes/AdministratorIndex.h"
#include "indexes/IndexRebuild.h"
#include "records/Administrators.h"
#include "session/Session.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds one administrator record; address lines missing from the list stay empty because
// QStringList::value returns an empty string past the end, and the chaining number is narrowed to
// qint16.
AdminRecord Admin(const QString &code, const QString &name, int by, const QStringList &address = {})
{
    AdminRecord r;
    r.AdminCode = code;
    r.AdminName = name;
    // In the rows below, this number picks the record whose name comes next in the chain, and 0
    // ends it; for example, ALPHA with 2 gives "Alpha/Beta".
    r.AdministeredBy = qint16(by);
    r.Address1 = address.value(0);
    r.Address2 = address.value(1);
    r.Address3 = address.value(2);
    r.Address4 = address.value(3);
    return r;
}

// Encodes each record number in two bytes, low byte first, which is the layout the order file is
// compared against; for example, Order({ 4, 2 }) gives the bytes 04 00 02 00.
QByteArray Order(std::initializer_list<int> numbers)
{
    QByteArray bytes;
    for (int n : numbers)
        bytes.append(char(n & 0xFF)).append(char(n >> 8));
    return bytes;
}

} // namespace

class TestAdministrators : public QObject
{
    Q_OBJECT

    FixtureDrive m_drive;
    // Opened once in initTestCase after every record is added, then shared by all the lookup
    // slots.
    std::unique_ptr<Session> m_session;
    // 27 characters: five of these joined by four slashes make 139 characters, which is more than
    // the 120 kept.
    const QString m_long = QString(27, u'L');

private slots:
    void initTestCase()
    {
        m_drive.AddAdministrator(Admin(u"ALPHA"_s, u"Alpha"_s, 2)); // 1
        // Record 2 ends the chain, and its blank second address field must be skipped in the
        // joined address.
        m_drive.AddAdministrator(
            Admin(u"BETA"_s, u"Beta"_s, 0, { u"1 rue X"_s, {}, u"Paris"_s, u"France"_s }));
        m_drive.AddAdministrator(Admin(u"GAMMA"_s, u"Gamma"_s, 0, { {}, u"Rue Y"_s })); // 3
        // Records 4 to 10 form one chain of seven, which is longer than the six names the lines
        // keep.
        for (int n = 4; n <= 10; ++n) // 4 -> 5 -> ... -> 10
            m_drive.AddAdministrator(Admin(
                u"C%1"_s.arg(n), u"N%1"_s.arg(n), n < 10 ? n + 1 : 0, { u"Rue %1"_s.arg(n) }));
        // Records 11 and 12 point at each other, so following the chain never reaches 0.
        m_drive.AddAdministrator(Admin(u"BOUCLE"_s, u"Boucle"_s, 12, { u"Rue B"_s })); // 11
        m_drive.AddAdministrator(Admin(u"RETOUR"_s, u"Retour"_s, 11, { u"Rue R"_s })); // 12
        m_drive.AddAdministrator(Admin(u"LONG"_s, m_long, 13)); // 13, loops on itself
        // 999 is past the 15 records the file holds.
        m_drive.AddAdministrator(Admin(u"PERDU"_s, u"Perdu"_s, 999, { u"Rue P"_s })); // 14
        // A second ALPHA, so the lookup must settle which of two equal codes wins.
        m_drive.AddAdministrator(Admin(u"ALPHA"_s, u"Alpha bis"_s, 0)); // 15, same code as 1
        m_session = m_drive.Open();
    }

    void administratorLines_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        // Per these rows, the address comes from the last record named. A blank field after the
        // first is dropped, but a blank first field still leaves a leading ", ", as the Gamma row
        // shows.
        QTest::newRow("two records") << 1 << u"Alpha/Beta"_s << u"1 rue X, Paris, France"_s;
        QTest::newRow("blank first address field") << 3 << u"Gamma"_s << u", Rue Y"_s;
        // Starting at 4, only six names are kept, and the address is the sixth record's (N9, "Rue
        // 9"), not that of record 10, which ends the chain.
        QTest::newRow("seven records: six names, sixth address")
            << 4 << u"N4/N5/N6/N7/N8/N9"_s << u"Rue 9"_s;
        // Five links followed from 11 give six names, and the address is that of the sixth, record
        // 12.
        QTest::newRow("a loop ends after five links")
            << 11 << u"Boucle/Retour/Boucle/Retour/Boucle/Retour"_s << u"Rue R"_s;
        // Zero, out-of-range and negative numbers all give two null strings.
        QTest::newRow("none") << 0 << QString() << QString();
        QTest::newRow("beyond the file") << 999 << QString() << QString();
        QTest::newRow("negative") << -3 << QString() << QString();
        // The link to 999 reads as an empty record: its empty name still adds a slash, and its
        // empty address is the one returned.
        QTest::newRow("chain link beyond the file: an empty record")
            << 14 << u"Perdu/"_s << QString();
    }

    void administratorLines()
    {
        QFETCH(int, number);
        const AdministratorText text
            = Administrators::AdministratorLines(m_session->database, number);
        QTEST(text.name, "name");
        QTEST(text.address, "address");
    }

    void nameChainIsCutAt120()
    {
        // Record 13 names itself, so the chain runs its full length of five links; the six names
        // cannot fit, and the result is the first 120 characters of the joined text.
        const QString name = Administrators::AdministratorLines(m_session->database, 13).name;
        QCOMPARE(name,
            (m_long + u'/' + m_long + u'/' + m_long + u'/' + m_long + u'/' + m_long).left(120));
    }

    void findAdministrator_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("number");
        // Records 1 and 15 share this code, and the earlier record in file order is the one
        // returned.
        QTest::newRow("first of two equal codes") << u"ALPHA"_s << 1;
        // Codes are stored blank-padded to eight bytes (see the KVG-CADM bytes below), so the
        // padded form matches exactly.
        QTest::newRow("padded as stored") << u"RETOUR  "_s << 12;
        // Case and leading blanks are compared exactly, so neither of these rows finds record 2.
        QTest::newRow("case counts") << u"beta"_s << 0;
        QTest::newRow("blanks count") << u" BETA"_s << 0;
        QTest::newRow("unknown") << u"ZZZ"_s << 0;
    }

    void findAdministrator()
    {
        QFETCH(QString, code);
        QTEST(Administrators::FindAdministrator(m_session->database, code), "number");
    }

    void openingRebuildsCodeAndOrderFilesWithWrongCounts()
    {
        FixtureDrive drive;
        // Record numbers follow the order of addition: b is 1, B is 2, É is 3 and A is 4.
        for (const QString &code : { u"b"_s, u"B"_s, u"É"_s, u"A"_s })
            drive.AddAdministrator(Admin(code, code, 0));
        drive.Open();
        // The code file holds each code padded to eight bytes, in record order, with É written as
        // a single byte.
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVG-CADM"_s)),
            QByteArray("b       B       \xC9       A       "));
        // By code point: upper case before lower case, accented letters last.
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVG-OADM"_s)), Order({ 4, 2, 1, 3 }));

        // Stale files with the right count stay; the index command rebuilds them.
        const QByteArray staleCodes("A       A       A       A       ");
        // Four codes for four records, so the count is right and Open keeps the file although its
        // contents are wrong.
        QFile codes(drive.DataFile(u"KVG-CADM"_s));
        codes.open(QIODevice::WriteOnly);
        codes.write(staleCodes);
        codes.close();
        auto session = drive.Open();
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVG-CADM"_s)), staleCodes);
        // The stale code file holds no B, so the lookup, which reads that file, finds nothing.
        QCOMPARE(Administrators::FindAdministrator(session->database, u"B"_s), 0);
        // Rebuilds the code and order files from the records, after which B is found again as
        // record 2.
        IndexRebuild::RebuildAllIndexes(session->database);
        QCOMPARE(Administrators::FindAdministrator(session->database, u"B"_s), 2);

        // A missing order file is rebuilt from the codes alone.
        QFile::remove(drive.DataFile(u"KVG-OADM"_s));
        // The missing file counts as a wrong count, so Open writes it again, in the same order as
        // before.
        drive.Open();
        QCOMPARE(TestFiles::Bytes(drive.DataFile(u"KVG-OADM"_s)), Order({ 4, 2, 1, 3 }));
    }
};

QTEST_GUILESS_MAIN(TestAdministrators)
#include "tst_administrators.moc"
