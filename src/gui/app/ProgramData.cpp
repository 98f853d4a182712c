#include "app/ProgramData.h"

#include "util/CaseInsensitivePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr auto kDistributorFile = "distributor.ini";

QStringList Candidates()
{
    QStringList folders;
    const QString fromEnvironment = qEnvironmentVariable("CANTRELO_DATA");
    if (!fromEnvironment.isEmpty())
        folders.append(fromEnvironment);
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (!programFolder.isEmpty()) {
        folders.append(programFolder + QStringLiteral("/data"));
        folders.append(programFolder + QStringLiteral("/../share/cantrelo"));
    }
    folders.append(QStringLiteral(CANTRELO_SOURCE_DATA));
    return folders;
}

} // namespace

ProgramData::ProgramData()
{
    const QStringList folders = Candidates();
    for (const QString &folder : folders) {
        const QString probe
            = CaseInsensitivePath::Child(folder, QString::fromLatin1(kDistributorFile));
        if (QFileInfo(probe).isFile()) {
            m_folder = QDir(folder).absolutePath();
            return;
        }
    }
    m_folder = folders.constLast();
}

QString ProgramData::File(const QString &name) const
{
    return CaseInsensitivePath::Child(m_folder, name);
}

QString ProgramData::ProductPicture() const
{
    return File(QStringLiteral("Cantrelo.png"));
}

QString ProgramData::DistributorFile() const
{
    return File(QString::fromLatin1(kDistributorFile));
}
