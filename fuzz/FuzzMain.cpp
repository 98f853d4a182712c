// The fuzzer's entry points: the body named by CANTRELO_FUZZ_TARGET runs every input.

#include "FuzzTargets.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

namespace {

const FuzzTarget *Chosen()
{
    static const FuzzTarget *target = [] {
        const FuzzTarget *found
            = FuzzTargets::Find(QString::fromLocal8Bit(qgetenv("CANTRELO_FUZZ_TARGET")));
        if (!found) {
            std::fprintf(stderr, "CANTRELO_FUZZ_TARGET: unknown target; one of:");
            for (const FuzzTarget &known : FuzzTargets::All())
                std::fprintf(stderr, " %s", known.name);
            std::fprintf(stderr, "\n");
            std::exit(2);
        }
        return found;
    }();
    return target;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Some Qt classes the readers use want an application object.
    static int argc = 1;
    static char name[] = "cantrelo-fuzz";
    static char *argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    Chosen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A session makes its root folder the current folder; the fuzzer's corpus and artifact
    // paths may be relative to the one it started in.
    static const QString started = QDir::currentPath();
    const int result = Chosen()->FuzzOne(data, size);
    QDir::setCurrent(started);
    return result;
}
