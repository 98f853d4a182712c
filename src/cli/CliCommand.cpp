/*
 * Keeps a registry of command-line commands keyed by name, which each CliCommand constructor
 * fills, and gives commands their output and argument helpers. The registry is a function-local
 * static, so it exists before the first static CliCommand in any file registers itself, whatever
 * order statics start in. A later command with an existing name replaces the earlier one in the
 * map. Out and Err add a line end, while Raw writes the text unchanged to standard output.
 */
#include "CliCommand.h"

#include <QDir>

#include <cstdio>

namespace {

std::map<QString, CliCommand *> &Registry()
{
    static std::map<QString, CliCommand *> registry;
    return registry;
}

void Write(FILE *stream, const QString &line)
{
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

} // namespace

void CliContext::Out(const QString &line) const
{
    Write(stdout, line);
}

void CliContext::Raw(const QString &text) const
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void CliContext::Err(const QString &line) const
{
    Write(stderr, line);
}

int CliContext::SongArgument(int index) const
{
    bool ok = false;
    // An index past the last argument leaves ok false, as a non-number such as "12a" does; both
    // print the message and give 0.
    const int n = index < args.size() ? args[index].toInt(&ok) : 0;
    if (!ok)
        Err(QStringLiteral("Numéro de chant attendu"));
    return ok ? n : 0;
}

QString CliContext::PathArgument(int index) const
{
    const QString path = args.value(index);
    // An empty or missing argument stays empty instead of becoming the start folder itself.
    return path.isEmpty() ? path : QDir(startFolder).absoluteFilePath(path);
}

CliCommand::CliCommand(const char *name_, const char *usage_, CliHandler handler_)
    : name(QString::fromUtf8(name_))
    , usage(QString::fromUtf8(usage_))
    , handler(std::move(handler_))
{
    // Only the pointer is stored, so a command must outlive every lookup; the commands here are
    // namespace-scope statics.
    Registry()[name] = this;
}

const std::map<QString, CliCommand *> &CliCommand::All()
{
    return Registry();
}

const CliCommand *CliCommand::Find(const QString &name)
{
    const auto found = Registry().find(name);
    // Unknown names give nullptr, which the caller must check.
    return found == Registry().end() ? nullptr : found->second;
}
