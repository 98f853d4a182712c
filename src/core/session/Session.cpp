#include "session/Session.h"

#include "indexes/IndexRebuild.h"
#include "util/CaseInsensitivePath.h"
#include "util/NumberText.h"
#include "util/Progress.h"

#include <QDir>
#include <QFileInfo>

Session::Session(const QString &drive, Progress &progress)
    : folders(drive)
    , database(folders, progress)
    , m_progress(progress)
{ }

int Session::MajorVersion()
{
    return CANTRELO_VERSION_MAJOR;
}

QString Session::ApplicationTitle()
{
    return QStringLiteral("Cantrelo ") + NumberText::Hashes(MajorVersion());
}

void Session::PrepareFolders(const QString &documentsFolder)
{
    const QString documents = documentsFolder.isEmpty() ? folders.Drive() : documentsFolder;
    folders.SongsDocumentsFolder
        = CaseInsensitivePath::MakeChildFolder(documents, QStringLiteral("Mes chants"));
    CaseInsensitivePath::MakeChildFolder(folders.Drive(), QStringLiteral("Oreun"));
    const QString root = folders.RootFolder();
    CaseInsensitivePath::MakeChildFolder(root, QStringLiteral("KORVELIN.RVX"));
    CaseInsensitivePath::MakeChildFolder(root, QStringLiteral("KVL-TXT.RVX"));
}

void Session::LoadSettings()
{
    settings.Load(folders.RootFile(QString::fromLatin1(Settings::kFileName)));
    folders.SetFolderCode(settings.FolderCode);
}

bool Session::SaveSettings()
{
    const bool listSaved = listSettings.Save(ListSettingsPath());
    const bool saved = settings.Save(folders.RootFile(QString::fromLatin1(Settings::kFileName)));
    return listSaved && saved;
}

bool Session::CanEnterDataFolder() const
{
    const QFileInfo info(folders.DataFolder());
    return info.isDir() && info.isExecutable();
}

bool Session::FolderCodeExists(const QString &code) const
{
    Folders candidate(folders.Drive());
    candidate.SetFolderCode(code);
    return QFileInfo(candidate.DataFile(QStringLiteral("KVG-GEST"))).isFile();
}

void Session::SetFolderCode(const QString &code)
{
    settings.FolderCode = code;
    folders.SetFolderCode(code);
}

QString Session::ListSettingsPath() const
{
    return folders.DataFile(QStringLiteral("KVL-PLP"));
}

FileResult Session::OpenFolder()
{
    CaseInsensitivePath::MakeChildFolder(
        folders.RootFolder(), Folders::TextFolderName(folders.FolderCode()));
    listSettings.Load(ListSettingsPath());
    database.ClearSongbookAbbreviations();
    FileResult result = IndexRebuild::OpenDatabase(database);
    database.LoadSongbookAbbreviations();
    foundSongs.ClearFoundSongs();
    return result;
}

void Session::RefreshCaption()
{
    database.LoadSupplierName();
}

QString Session::Caption() const
{
    return ApplicationTitle() + QStringLiteral(" [") + database.SupplierName() + u']';
}
