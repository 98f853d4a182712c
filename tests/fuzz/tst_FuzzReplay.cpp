// Every fuzz body on the inputs the fuzzers once crashed, hung or ran out of memory with
// (tests/data/fuzz/<target>/), and on the demo's seeds, under the normal build.

#include "FuzzDemo.h"
#include "FuzzTargets.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class tst_FuzzReplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keptInputs_data();
    void keptInputs();

private:
    QTemporaryDir m_demo;
};

void tst_FuzzReplay::initTestCase()
{
    QVERIFY(FuzzDemo::Write(m_demo.path()));
}

void tst_FuzzReplay::keptInputs_data()
{
    QTest::addColumn<QString>("target");
    for (const FuzzTarget &target : FuzzTargets::All())
        QTest::newRow(target.name) << QString::fromLatin1(target.name);
}

void tst_FuzzReplay::keptInputs()
{
    QFETCH(QString, target);
    const FuzzTarget *body = FuzzTargets::Find(target);
    QVERIFY(body);
    const QDir folder(QStringLiteral(CANTRELO_FUZZ_INPUTS) + u'/' + target);
    QList<QByteArray> inputs = body->Seeds(m_demo.path());
    // Seeds hold the demo's files, not only the lengths of empty parts.
    QVERIFY(!inputs.isEmpty() && inputs.first().size() > 64);
    inputs += { QByteArray(), QByteArray(64, '\xFF') };
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files, QDir::Name)) {
        QFile in(file.filePath());
        QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(file.filePath()));
        inputs.append(in.readAll());
    }
    for (const QByteArray &input : inputs)
        QCOMPARE(body->FuzzOne(
                     reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size())),
            0);
}

QTEST_GUILESS_MAIN(tst_FuzzReplay)
#include "tst_FuzzReplay.moc"
