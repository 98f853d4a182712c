#include "session/Session.h"

#include "indexes/IndexRebuild.h"
#include "maintenance/FolderSwap.h"
#include "util/FolderCache.h"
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

QString Session::MissingFolderMessage(const QString &code)
{
    return QStringLiteral("Dossier ") + code + QStringLiteral(" inexistant.");
}

QString Session::SettingsNotSavedMessage()
{
    return QStringLiteral("Impossible d'enregistrer les paramètres.");
}

Session::StartResult Session::Start(const StartOptions &options)
{
    // A restore or an update cut short by a crash is ended or undone before anything looks at
    // the folders (the default code's folders would be made again in a gap it left).
    FolderSwap::RecoverAll(folders.RootFolder());
    folders.Cache().ForgetAll();
    PrepareFolders(options.documentsFolder);
    if (!EnterRootFolder()) {
        return { StartStatus::Failed, {},
            QStringLiteral("Impossible d'ouvrir le dossier ") + folders.RootFolder()
                + QStringLiteral(".") };
    }
    LoadSettings();
    if (!options.code.isEmpty())
        folders.SetFolderCode(options.code);
    if (options.createDataFolder && Folders::IsPlainCode(folders.FolderCode()))
        folders.Cache().MakeChildFolder(
            folders.RootFolder(), Folders::DataFolderName(folders.FolderCode()));
    while (!CanEnterDataFolder()) {
        if (!options.chooseFolder)
            return { StartStatus::Failed, {}, MissingFolderMessage(folders.FolderCode()) };
        if (!options.chooseFolder(*this))
            return { StartStatus::Quit, {}, {} };
    }
    return OpenInStart();
}

Session::StartResult Session::OpenInStart()
{
    m_progress.SetBusy(true);
    StartResult result { StartStatus::Opened, OpenFolder(), {} };
    m_progress.SetBusy(false);
    result.message = result.opened.Message();
    return result;
}

bool Session::EnterRootFolder()
{
    // The root folder is made when missing; one that still cannot be entered (rights, a file
    // of that name) ends the start-up instead of retrying for ever.
    const QString root = folders.RootFolder();
    if (QDir::setCurrent(root))
        return true;
    QDir().mkpath(root);
    return QDir::setCurrent(root);
}

bool Session::LeaveFolder()
{
    // The list settings belong to the folder being left: a contract number typed since the
    // folder was opened would be lost if they waited for the program to end.
    const bool saved = !m_folderOpen || listSettings.Save(ListSettingsPath());
    database.CloseAllDataFiles();
    folders.Cache().ForgetAll();
    songFields.Forget();
    textSearch.Forget();
    m_folderOpen = false;
    return saved;
}

Session::StartResult Session::ChangeFolder(const FolderChooser &choose)
{
    LeaveFolder();
    if (!choose(*this))
        return { StartStatus::Quit, {}, {} };
    // The code in force after a cancelled question was open a moment ago.
    return OpenInStart();
}

Session::StartResult Session::ReplaceFolderFiles(
    const std::function<void()> &replace, bool reloadSettings)
{
    database.CloseAllDataFiles();
    folders.Cache().ForgetAll();
    // The text search keeps the concordance mapped: a folder holding an open file cannot be
    // renamed aside on Windows.
    songFields.Forget();
    textSearch.Forget();
    m_folderOpen = false;
    replace();
    return ChangeFolder([reloadSettings](Session &session) {
        if (reloadSettings)
            session.LoadSettings();
        return true;
    });
}

void Session::PrepareFolders(const QString &documentsFolder)
{
    FolderCache &cache = folders.Cache();
    const QString documents = documentsFolder.isEmpty() ? folders.Drive() : documentsFolder;
    folders.SongsDocumentsFolder = cache.MakeChildFolder(documents, QStringLiteral("Mes chants"));
    cache.MakeChildFolder(folders.Drive(), QStringLiteral("Oreun"));
    const QString root = folders.RootFolder();
    cache.MakeChildFolder(root, QStringLiteral("KORVELIN.RVX"));
    cache.MakeChildFolder(root, QStringLiteral("KVL-TXT.RVX"));
}

void Session::LoadSettings()
{
    settings.Load(folders.RootFile(QString::fromLatin1(Settings::kFileName)));
    folders.SetFolderCode(settings.FolderCode);
}

bool Session::SaveSettings()
{
    // Without an open folder (the user quit while choosing one) the list settings were written
    // when their folder was left.
    const bool listSaved = !m_folderOpen || listSettings.Save(ListSettingsPath());
    const bool saved = settings.Save(folders.RootFile(QString::fromLatin1(Settings::kFileName)));
    return listSaved && saved;
}

bool Session::CanEnterDataFolder() const
{
    if (!Folders::IsPlainCode(folders.FolderCode()))
        return false;
    const QFileInfo info(folders.DataFolder());
    return info.isDir() && info.isExecutable();
}

bool Session::FolderCodeExists(const QString &code) const
{
    if (!Folders::IsPlainCode(code))
        return false;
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
    if (!CanEnterDataFolder())
        return FileResult::CannotRead(folders.DataFolder());
    folders.Cache().MakeChildFolder(
        folders.RootFolder(), Folders::TextFolderName(folders.FolderCode()));
    listSettings.Load(ListSettingsPath());
    database.ClearSongbookAbbreviations();
    FileResult result = IndexRebuild::OpenDatabase(database);
    database.LoadSongbookAbbreviations();
    foundSongs.ClearFoundSongs();
    textSearch.Forget();
    m_folderOpen = true;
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
