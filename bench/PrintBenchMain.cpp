// cantrelo-print-bench [--drive DIR]: the printouts' figures, which need fonts, painting and
// the grid (cantrelo-bench stays free of the GUI libraries).

#include "BenchRunner.h"

#include <QApplication>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return BenchRunner::Run(
        QStringLiteral("print-bench-drive"), "rows", BenchRunner::LastColumn::Maximum);
}
