// cantrelo-projection-bench [--drive DIR]: the slide's figures, which need fonts and painting
// (cantrelo-bench stays free of the GUI libraries). The drive (default: a folder beside the
// binary) gets the demo database with synthetic songs up to 32,767 the first time.

#include "BenchCase.h"
#include "DemoDatabase.h"
#include "Session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>

namespace {

bool PrepareDrive(Session &session)
{
    session.PrepareFolders(session.folders.Drive());
    session.LoadSettings();
    session.OpenFolder();
    if (session.database.Counts.SongCount == 32767)
        return true;
    QString error;
    const auto songs = DemoDatabase::ReadSongs(DemoDatabase::DefaultSourcePath(), &error);
    session.database.CloseAllDataFiles();
    if (songs.empty() || !DemoDatabase::Write(session.folders, songs, 32767, &error)) {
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

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString drive
        = QCoreApplication::applicationDirPath() + QStringLiteral("/projection-bench-drive");
    const QStringList args = QCoreApplication::arguments();
    if (args.size() >= 3 && args[1] == QStringLiteral("--drive"))
        drive = args[2];
    QDir().mkpath(drive);
    Session session(QDir(drive).absolutePath());
    if (!PrepareDrive(session))
        return 1;
    QDir::setCurrent(session.folders.RootFolder());

    auto cases = BenchCase::All();
    std::stable_sort(cases.begin(), cases.end(),
        [](const BenchCase *a, const BenchCase *b) { return a->order < b->order; });
    std::printf("%-58s %7s %11s %9s\n", "operation", "rows", "median ms", "max ms");
    for (const BenchCase *c : cases) {
        std::vector<double> times;
        int rows = 0;
        for (int i = 0; i < c->repeats; ++i) {
            if (c->setup)
                c->setup(session);
            QElapsedTimer timer;
            timer.start();
            rows = c->body(session);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::printf("%-58s %7d %11.2f %9.2f\n", c->name.toUtf8().constData(), rows, Median(times),
            *std::max_element(times.begin(), times.end()));
        std::fflush(stdout);
    }
    return 0;
}
