// cantrelo-projection-bench [--drive DIR]: the slide's figures, which need fonts and painting
// (cantrelo-bench stays free of the GUI libraries). The drive (default: a folder beside the
// binary) gets the demo database with synthetic songs up to 32,767 the first time.

#include "BenchRunner.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return BenchRunner::Run(
        QStringLiteral("projection-bench-drive"), "rows", BenchRunner::LastColumn::Maximum);
}
