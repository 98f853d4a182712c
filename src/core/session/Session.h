#pragma once

#include "records/Database.h"
#include "search/FoundSongs.h"
#include "search/SongFieldCache.h"
#include "search/TextSearch.h"
#include "session/SharedState.h"
#include "settings/Folders.h"
#include "settings/ListSettings.h"
#include "settings/Settings.h"
#include "util/FileResult.h"

#include "util/Progress.h"

#include <functional>

// Everything one run of the program holds that is not a window: folders (and their cache),
// settings, the open database, the found songs and the state windows share. A test builds a
// fresh one per case.
//
// The program, cantrelo-cli, the tests, the benchmarks and the screenshot tool all start through
// Start, and a folder change goes through ChangeFolder: each closes what was open and opens the
// folder of the code then in force, the same way.
class Session
{
public:
    // Asked when the data folder of the current code cannot be entered; it may change the code
    // (SetFolderCode). False when the user gives up.
    using FolderChooser = std::function<bool(Session &)>;

    struct StartOptions
    {
        // Where "Mes chants" goes; the drive when empty (no documents folder known).
        QString documentsFolder;
        // A code for this run only (cantrelo-cli --code): the settings keep theirs.
        QString code;
        // Makes the data folder of the code when missing (a plain code only), for a run that is
        // about to write a database there.
        bool createDataFolder = false;
        // Without one, a data folder that cannot be entered ends the start-up.
        FolderChooser chooseFolder;
    };
    enum class StartStatus { Opened, Quit, Failed };
    struct StartResult
    {
        StartStatus status = StartStatus::Failed;
        // What opening the folder could not read or rebuild (the folder is open all the same).
        FileResult opened;
        // What to show the user: why the start-up failed, or the files opening could not use.
        QString message;
        bool Opened() const { return status == StartStatus::Opened; }
    };

    explicit Session(const QString &drive, Progress &progress = Progress::None());

    // "Cantrelo 2007".
    static QString ApplicationTitle();
    static int MajorVersion();
    // "Dossier XYZ inexistant."
    static QString MissingFolderMessage(const QString &code);
    static QString SettingsNotSavedMessage();

    // The start-up steps that need no window: "Mes chants" in the documents folder, the root
    // folder (made when missing, and made the current folder), the default code's two folders,
    // the settings, a code whose data folder can be entered (asked for as long as needed), and
    // the database of that code opened.
    StartResult Start(const StartOptions &options);
    // Leaves the open folder: its list settings written into it, its data files closed, what
    // the cache knew forgotten. False when the list settings could not be written.
    bool LeaveFolder();
    // Leaves the open folder, asks for a code, then opens the folder of the code in force (the
    // same one when the question was cancelled). Quit when the user gave up (nothing is open
    // then).
    StartResult ChangeFolder(const FolderChooser &choose);
    // For an operation that replaces the files of the open folder (a restore, an update): the
    // folder is closed without writing anything into it and what the cache knew of it is
    // forgotten, replace runs, then the folder of the code in force is opened again through
    // ChangeFolder, the settings file read again first when reloadSettings.
    StartResult ReplaceFolderFiles(const std::function<void()> &replace, bool reloadSettings);

    // The steps Start is made of, for the tests of each.
    void PrepareFolders(const QString &documentsFolder);
    // Reads the settings file of the root folder and derives the folders from its code.
    void LoadSettings();
    bool SaveSettings();
    // Whether the data folder of the current code can be entered.
    bool CanEnterDataFolder() const;
    // Whether a code names a database: a plain code whose general record file exists.
    bool FolderCodeExists(const QString &code) const;
    // Replaces the folder code (settings and folders together).
    void SetFolderCode(const QString &code);
    // Opens the database of the current code: text folder, list settings, data files, songbook
    // abbreviations, an empty found-songs table and lookup state. The result names the files
    // that could not be read or whose index could not be rebuilt (the data folder itself when it
    // cannot be entered: nothing is done then), for the caller to show.
    FileResult OpenFolder();
    // Re-reads the supplier name of the current data folder (after the folder-code dialog).
    void RefreshCaption();
    // The main window caption: the application title and the supplier name in brackets.
    QString Caption() const;
    QString ListSettingsPath() const;

    Folders folders;
    Settings settings;
    ListSettings listSettings;
    Database database;
    FoundSongs foundSongs;
    // The titles and authors the searches look through, for the open database.
    SongFieldCache songFields;
    // The concordance as the search by words of the lyrics last read it.
    TextSearch textSearch;
    SharedState shared;

private:
    bool EnterRootFolder();
    StartResult OpenInStart();

    Progress &m_progress;
    bool m_folderOpen = false;
};
