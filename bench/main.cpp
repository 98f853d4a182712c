// cantrelo-bench [--drive DIR] [--only TEXT]: speed figures on the largest database the format
// allows. The drive (default: a folder beside the binary) gets the demo database with synthetic
// songs up to 32,767 the first time.

#include "BenchRunner.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchRunner::Run(
        QStringLiteral("bench-drive"), "songs", BenchRunner::LastColumn::RatioToFloor);
}
