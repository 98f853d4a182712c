#pragma once

#include <QString>

// The program's read-only resources (product picture, distributor identification): beside the
// installed program, or in the source tree's data folder when running from a build tree.
class ProgramData
{
public:
    ProgramData();

    const QString &Folder() const { return m_folder; }
    void SetFolder(const QString &folder) { m_folder = folder; }
    // A file of the data folder, its name resolved case-insensitively.
    QString File(const QString &name) const;
    QString ProductPicture() const;
    QString DistributorFile() const;

private:
    QString m_folder;
};
