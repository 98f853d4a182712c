#include "BenchRunner.h"

#include "BenchCase.h"
#include "DemoDatabase.h"
#include "session/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

bool PrepareDrive(Session &session)
{
    Session::StartOptions options;
    options.documentsFolder = session.folders.Drive();
    const Session::StartResult started = session.Start(options);
    if (!started.Opened()) {
        std::fprintf(stderr, "%s\n", started.message.toUtf8().constData());
        return false;
    }
    const DatabaseCounts &counts = session.database.Counts();
    if (counts.SongCount == 32767 && counts.SongbookCount == 200)
        return true;
    QString error;
    session.LeaveFolder();
    // The benchmark's own drive: whatever an interrupted preparation left there is replaced.
    if (!DemoDatabase::WriteFromSource(
            session.folders, 32767, DemoDatabase::Existing::Replace, &error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return false;
    }
    session.OpenFolder();
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int BenchRunner::Run(const QString &defaultFolder, const char *countHeader, LastColumn lastColumn)
{
    QString drive = QCoreApplication::applicationDirPath() + u'/' + defaultFolder;
    // --only TEXT runs only the cases whose name holds TEXT (the whole table takes minutes).
    QString only;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QStringLiteral("--drive"))
            drive = args[i + 1];
        else if (args[i] == QStringLiteral("--only"))
            only = args[i + 1];
    }
    QDir().mkpath(drive);
    Session session(QDir(drive).absolutePath());
    if (!PrepareDrive(session))
        return 1;

    auto cases = BenchCase::All();
    std::stable_sort(cases.begin(), cases.end(),
        [](const BenchCase *a, const BenchCase *b) { return a->order < b->order; });
    const bool ratio = lastColumn == LastColumn::RatioToFloor;
    double floor = 0;
    std::printf("%-58s %7s %11s %9s\n", "operation", countHeader, "median ms",
        ratio ? "x floor" : "max ms");
    for (const BenchCase *c : cases) {
        if (!c->name.contains(only))
            continue;
        std::vector<double> times;
        int count = 0;
        for (int i = 0; i < c->repeats; ++i) {
            if (c->setup)
                c->setup(session);
            QElapsedTimer timer;
            timer.start();
            count = c->body(session);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        const double median = Median(times);
        if (c->isFloor)
            floor = median;
        const double last = ratio ? (floor > 0 ? median / floor : 0.0)
                                  : *std::max_element(times.begin(), times.end());
        std::printf(ratio ? "%-58s %7d %11.2f %9.1f\n" : "%-58s %7d %11.2f %9.2f\n",
            c->name.toUtf8().constData(), count, median, last);
        std::fflush(stdout);
    }
    return 0;
}
