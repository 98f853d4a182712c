#include "util/FileResult.h"

#include <QDir>

FileResult FileResult::CannotRead(const QString &path)
{
    FileResult result;
    result.m_lines.append(
        QStringLiteral("Impossible de lire le fichier ") + QDir::toNativeSeparators(path) + u'.');
    return result;
}

FileResult FileResult::CannotWrite(const QString &path)
{
    FileResult result;
    result.m_lines.append(QStringLiteral("Impossible d'écrire dans le fichier ")
        + QDir::toNativeSeparators(path) + u'.');
    return result;
}

FileResult &FileResult::operator+=(const FileResult &other)
{
    for (const QString &line : other.m_lines) {
        if (!m_lines.contains(line))
            m_lines.append(line);
    }
    return *this;
}
