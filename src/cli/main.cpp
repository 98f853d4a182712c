// cantrelo-cli [--drive DIR] [--code XXX] COMMAND [ARGS]
// For administrators and scripts: every command first runs the start-up steps that need no
// window (folders, settings, opening the folder), then works on that database.

#include "CliCommand.h"
#include "session/Session.h"
#include "util/FileLimits.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdio>

namespace {

struct Options
{
    QString drive;
    QString code;
    QString command;
    QStringList args;
};

// The commands as they register themselves, each with its arguments.
void PrintUsage(FILE *stream)
{
    std::fputs("usage: cantrelo-cli [--drive DIR] [--code XXX] COMMAND [ARGS]\n"
               "       cantrelo-cli --help\n"
               "commandes :\n",
        stream);
    for (const auto &[name, command] : CliCommand::All())
        std::fprintf(stream, "  %s\n", command->usage.toUtf8().constData());
}

bool Parse(const QStringList &arguments, Options &options)
{
    int i = 1;
    for (; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if ((a == QStringLiteral("--drive") || a == QStringLiteral("--code"))
            && i + 1 < arguments.size()) {
            (a == QStringLiteral("--drive") ? options.drive : options.code) = arguments[++i];
        } else {
            break;
        }
    }
    if (i >= arguments.size())
        return false;
    options.command = arguments[i];
    options.args = arguments.mid(i + 1);
    return true;
}

QString DefaultDrive()
{
    const QString fromEnvironment = qEnvironmentVariable("CANTRELO_DRIVE");
    return fromEnvironment.isEmpty() ? QDir::homePath() : fromEnvironment;
}

} // namespace

int main(int argc, char **argv)
{
    // Printouts need fonts, never a display: the command line always paints offscreen. Without
    // a session's runtime folder Qt takes one of its own in the temporary folder, as it would
    // anyway, but quietly: the error stream is for the program's own messages.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR",
            QDir::tempPath().toLocal8Bit() + "/runtime-" + qgetenv("USER").append("cli"));
    QGuiApplication app(argc, argv);
    Options options;
    if (!Parse(QGuiApplication::arguments(), options)) {
        PrintUsage(stderr);
        return 64;
    }
    if (options.command == QStringLiteral("--help") || options.command == QStringLiteral("-h")) {
        PrintUsage(stdout);
        return 0;
    }
    const CliCommand *command = CliCommand::Find(options.command);
    if (!command) {
        std::fprintf(stderr,
            "Commande inconnue : %s (cantrelo-cli --help donne la liste des commandes)\n",
            options.command.toUtf8().constData());
        return 1;
    }
    const QString drive
        = QDir(options.drive.isEmpty() ? DefaultDrive() : options.drive).absolutePath();
    QDir().mkpath(drive);
    Session session(drive);
    Session::StartOptions start;
    start.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    start.code = options.code; // this run only: the settings keep theirs
    start.createDataFolder = options.command == QStringLiteral("make-demo");
    CliContext context { session, options.args, QDir::currentPath() };
    // What the files hold beyond their format's limits is told, and the command goes on.
    FileLimits::SetWarningSink([&context](const QString &warning) { context.Err(warning); });
    const Session::StartResult started = session.Start(start);
    if (!started.Opened()) {
        context.Err(started.message);
        return 2;
    }
    // Files that cannot be read or rebuilt are named; the command still runs on what could.
    if (!started.opened.Ok())
        context.Err(started.opened.Message());
    return command->handler(context);
}
