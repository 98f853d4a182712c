#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

class Session;

// What a command sees: the opened session, its arguments, and the two output streams (UTF-8,
// one item per line).
struct CliContext
{
    Session &session;
    QStringList args;
    // The current folder when the command was typed (the start-up moves into the root folder).
    QString startFolder;

    void Out(const QString &line) const;
    void Err(const QString &line) const;
    // Text written as it is (UTF-8), without a line end of its own.
    void Raw(const QString &text) const;
    // The song number argument at index, or 0 with a message when it is not a number.
    int SongArgument(int index) const;
    // The file argument at index, a relative one taken from the folder the command was typed in.
    QString PathArgument(int index) const;
};

using CliHandler = std::function<int(CliContext &)>;

// Commands register themselves from the file that implements them, so that each group of
// commands lives beside the others without a central switch to edit.
class CliCommand
{
public:
    CliCommand(const char *name, const char *usage, CliHandler handler);

    static const std::map<QString, CliCommand *> &All();
    static const CliCommand *Find(const QString &name);

    QString name;
    QString usage;
    CliHandler handler;
};
