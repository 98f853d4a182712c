// Writes the seed corpora of every fuzz body from the demo database, one folder per body
// (OUT/<name>/), and prints "<name> <max length>" per body for scripts/fuzz.

#include "FuzzDemo.h"
#include "FuzzTargets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: cantrelo-fuzz-seeds OUT\n");
        return 64;
    }
    QTemporaryDir drive;
    if (!FuzzDemo::Write(drive.path()))
        return 1;
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (const FuzzTarget &target : FuzzTargets::All()) {
        const QString folder = out + u'/' + QLatin1StringView(target.name);
        QDir().mkpath(folder);
        int n = 0;
        for (const QByteArray &seed : target.Seeds(drive.path())) {
            QFile file(folder + QStringLiteral("/seed-") + QString::number(++n));
            if (file.open(QIODevice::WriteOnly))
                file.write(seed);
        }
        std::printf("%s %d\n", target.name, target.maxLength);
    }
    return 0;
}
