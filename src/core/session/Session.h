#pragma once

#include "records/Database.h"
#include "search/FoundSongs.h"
#include "session/SharedState.h"
#include "settings/Folders.h"
#include "settings/ListSettings.h"
#include "settings/Settings.h"
#include "util/FileResult.h"

#include "util/Progress.h"

// Everything one run of the program holds that is not a window: folders, settings, the open
// database, the found songs and the state windows share. A test builds a fresh one per case.
class Session
{
public:
    explicit Session(const QString &drive, Progress &progress = Progress::None());

    // "Cantrelo 2007".
    static QString ApplicationTitle();
    static int MajorVersion();

    // Start-up steps that need no window: "Mes chants" in the documents folder, the root folder
    // (created when missing), the default code's two folders.
    void PrepareFolders(const QString &documentsFolder);
    // Reads the settings file of the root folder and derives the folders from its code.
    void LoadSettings();
    bool SaveSettings();
    // Whether the data folder of the current code can be entered.
    bool CanEnterDataFolder() const;
    // Whether a code names a database: its general record file exists.
    bool FolderCodeExists(const QString &code) const;
    // Replaces the folder code (settings and folders together).
    void SetFolderCode(const QString &code);
    // Opens the database of the current code: text folder, list settings, data files, songbook
    // abbreviations, an empty found-songs table and lookup state. The result names the files
    // that could not be read or whose index could not be rebuilt, for the caller to show.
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
    SharedState shared;

private:
    Progress &m_progress;
};
