#pragma once

#include <QString>
#include <QStringList>

// What became of an operation on the files of a database: each file it could not read or
// write, named in a French line ready for a message box or the command line. Core composes the
// words; the window or the command line shows them.
class FileResult
{
public:
    static FileResult CannotRead(const QString &path);
    static FileResult CannotWrite(const QString &path);

    bool Ok() const { return m_lines.isEmpty(); }
    // One line per failure, in the order met.
    QString Message() const { return m_lines.join(u'\n'); }
    // Adds the other result's failures, each line once.
    FileResult &operator+=(const FileResult &other);

private:
    QStringList m_lines;
};
