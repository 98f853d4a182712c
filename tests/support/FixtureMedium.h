#pragma once

#include <QByteArray>
#include <QString>

// A publisher's update medium below a root folder, in OREUN/KORVELIN.<code>: the six files of a
// delivery of two songs ("Premier corrigé" in Ré, "Nouveau" with its text), one songbook in use
// and one link. Tests replace or remove files to make the medium they need.
class FixtureMedium
{
public:
    explicit FixtureMedium(const QString &root, const QString &code = QStringLiteral("RVX"));

    QString Folder() const { return m_folder; }
    QString File(const QString &baseName) const;
    void Write(const QString &baseName, const QByteArray &bytes) const;

private:
    QString m_folder;
    QString m_code;
};
