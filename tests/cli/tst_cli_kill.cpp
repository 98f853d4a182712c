// cantrelo-cli killed (SIGKILL) at pseudo-random moments of pack, rebuild-indexes,
// save-settings, restore and update on a drive of a few thousand songs. After the next start
// every file of the drive holds its old bytes or the bytes of a run left to finish, nothing was
// written to the archive or the medium, and the texts of the songs, read as `lyrics N` reads
// them, are all the old ones or all the new ones.
//
// The kill moments are spread over the run from half its start-up on, as measured on a run left
// to finish; each operation reports how many runs the kill stopped before their end. The
// environment sets a longer run:
//   CANTRELO_KILL_POINTS  kill points per operation (default 10)
//   CANTRELO_KILL_SEED    seed of the kill moments (default 15)
//   CANTRELO_KILL_SONGS   songs of the demo drive (default 1000)

#include "CliRunner.h"
#include "TestFiles.h"
#include "lyrics/LyricsFiles.h"
#include "lyrics/LyricsReader.h"
#include "session/Session.h"
#include "util/TextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

int FromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

void CopyTree(const QString &from, const QString &to)
{
    QDirIterator it(
        from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QDir().mkpath(to);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString target = to + u'/' + QDir(from).relativeFilePath(info.filePath());
        if (info.isDir())
            QDir().mkpath(target);
        else
            QFile::copy(info.filePath(), target);
    }
}

// Starts cantrelo-cli on the drive and kills it after killAfter ms (never when negative); the
// run's wall time in ms. killed tells whether it was still running then.
qint64 RunCli(
    const QString &drive, const QStringList &args, qint64 killAfter = -1, bool *killed = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_s, drive);
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(qEnvironmentVariable("CANTRELO_CLI"), QStringList { u"--drive"_s, drive } + args);
    // A run that never started is not a killed one.
    if (killAfter >= 0 && !process.waitForFinished(int(killAfter))
        && process.state() != QProcess::NotRunning) {
        process.kill();
        if (killed)
            *killed = true;
    }
    process.waitForFinished(120000);
    return timer.elapsed();
}

// Every file below Oreun, but the files a save killed half-way leaves beside its target
// ("KVL-1CPR.RVX.aB12cD"): no reader ever opens them.
QMap<QString, QByteArray> Files(const QString &drive)
{
    static const QRegularExpression kLeftover(u"\\.[A-Za-z0-9]{2,4}\\.[A-Za-z0-9]{6}$"_s);
    QMap<QString, QByteArray> files = TestFiles::Snapshot(drive + u"/Oreun"_s);
    files.removeIf([](const auto &file) { return kLeftover.match(file.key()).hasMatch(); });
    return files;
}

// The text and copyright lines of every song, by the routine behind `lyrics N`.
QList<QStringList> Texts(const QString &drive)
{
    Session session(drive);
    Session::StartOptions options;
    options.documentsFolder = drive;
    session.Start(options);
    Database &db = session.database;
    QList<QStringList> texts;
    for (int song = 1; song <= db.Counts().SongCount; ++song) {
        const SongLyrics lyrics = LyricsReader::ReadSongLyrics(db, *db.ReadSong(song));
        texts.append(lyrics.lines
            + QStringList { lyrics.copyright.L1, lyrics.copyright.L2, lyrics.copyright.L3 });
    }
    return texts;
}

// One song in ten gets a text of its own, loose in the text folder: packing has work, and a
// restore brings the archived texts back.
void EditTexts(const QString &drive)
{
    Session session(drive);
    Session::StartOptions options;
    options.documentsFolder = drive;
    session.Start(options);
    Database &db = session.database;
    for (int song = 1; song <= db.Counts().SongCount; song += 10) {
        const QString path = LyricsFiles::LyricsFilePath(session.folders, *db.ReadSong(song));
        TextFile::WriteLines(LyricsFiles::LocalFile(session.folders, path),
            { u"Texte changé du chant "_s + QString::number(song), u""_s, u"Fin"_s });
    }
}

struct State
{
    QMap<QString, QByteArray> files;
    QList<QStringList> texts;
};

} // namespace

class TestKillCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString songs = QString::number(FromEnvironment("CANTRELO_KILL_SONGS", 1000));
        QCOMPARE(CliRunner::Run(Model(), { u"make-demo"_s, u"--songs"_s, songs }).code, 0);
        QCOMPARE(
            CliRunner::Run(Model(), { u"make-demo-update"_s, Medium(), u"--songs"_s, songs }).code,
            0);
        const QString archived = m_dir.filePath(u"archivee"_s);
        CopyTree(Model(), archived);
        QCOMPARE(CliRunner::Run(archived, { u"backup"_s, Archive() }).code, 0);
        EditTexts(Model());
        // At rest: what a start mends or rebuilds is done before the drive is photographed.
        QCOMPARE(CliRunner::Run(Model(), { u"open"_s }).code, 0);
    }

    void killedRunLosesNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("pack") << QStringList { u"pack"_s };
        QTest::newRow("rebuild-indexes") << QStringList { u"rebuild-indexes"_s };
        QTest::newRow("save-settings") << QStringList { u"save-settings"_s };
        QTest::newRow("restore") << QStringList { u"restore"_s, Archive() };
        QTest::newRow("update") << QStringList { u"update"_s, Medium() };
    }

    void killedRunLosesNothing()
    {
        QFETCH(QStringList, args);
        const QByteArray archive = TestFiles::Bytes(Archive());
        const QMap<QString, QByteArray> medium = TestFiles::Snapshot(Medium());
        const State old = Settled(Scratch(u"ancienne"_s));
        const QString clean = Scratch(u"propre"_s);
        const qint64 startUp = RunCli(clean, { u"open"_s });
        const qint64 whole = RunCli(clean, args);
        const State made = Settled(clean);

        const int points = FromEnvironment("CANTRELO_KILL_POINTS", 10);
        QRandomGenerator random(FromEnvironment("CANTRELO_KILL_SEED", 15));
        // From half the start-up on: a start-up varies from run to run, and a short save (the
        // settings, the indexes) must not slip out of the window.
        const qint64 from = startUp / 2;
        const qint64 span = qMax<qint64>(whole - from, 1);
        int killedRuns = 0;
        for (int i = 0; i < points; ++i) {
            const qint64 at = from + span * i / points + random.bounded(span / points + 1);
            const QByteArray where = "killed after " + QByteArray::number(at) + " ms: ";
            const QString drive = Scratch(u"tuee"_s);
            bool killed = false;
            RunCli(drive, args, at, &killed);
            killedRuns += killed;
            const State after = Settled(drive);
            QStringList paths = after.files.keys() + old.files.keys() + made.files.keys();
            paths.removeDuplicates();
            for (const QString &path : paths) {
                const auto same = [&](const State &other) {
                    return after.files.contains(path) == other.files.contains(path)
                        && after.files.value(path) == other.files.value(path);
                };
                QVERIFY2(same(old) || same(made), where + path.toUtf8());
            }
            QVERIFY2(after.texts == old.texts || after.texts == made.texts, where + "texts");
        }
        qInfo("%d of %d runs killed before their end (start-up %lld ms, whole run %lld ms)",
            killedRuns, points, startUp, whole);
        QCOMPARE(TestFiles::Bytes(Archive()), archive);
        QCOMPARE(TestFiles::Snapshot(Medium()), medium);
    }

private:
    QString Model() const { return m_dir.filePath(u"modele"_s); }
    QString Medium() const { return m_dir.filePath(u"support"_s); }
    QString Archive() const { return m_dir.filePath(u"archive.zip"_s); }

    // A fresh copy of the model drive.
    QString Scratch(const QString &name) const
    {
        const QString drive = m_dir.filePath(name);
        QDir(drive).removeRecursively();
        CopyTree(Model(), drive);
        return drive;
    }

    // The drive after the next start (which mends what a killed run left), then its texts (the
    // reading restores loose files: it comes last).
    static State Settled(const QString &drive)
    {
        const CliRun opened = CliRunner::Run(drive, { u"open"_s });
        if (opened.code != 0)
            qWarning() << opened.err;
        State state;
        state.files = Files(drive);
        state.texts = Texts(drive);
        return state;
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestKillCli)
#include "tst_cli_kill.moc"
