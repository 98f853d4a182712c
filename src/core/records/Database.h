#pragma once

#include "records/AdminRecord.h"
#include "records/ChantRecord.h"
#include "records/ChantRecueilLink.h"
#include "records/DataFile.h"
#include "records/GestionRecord.h"
#include "records/RecordFile.h"
#include "records/RecueilRecord.h"
#include "records/SongbookAbbreviations.h"
#include "util/FileResult.h"

#include <map>
#include <memory>
#include <optional>

class Folders;
class Progress;

struct DatabaseCounts
{
    qint16 SongCount = 0;
    qint16 AdministratorCount = 0;
    qint16 SongbookCount = 0;
    qint16 ThemeCount = 0;
    qint16 SavedListCount = 0;
    qint32 LinkCount = 0;
};

// The open data files of one database, their counts, and typed access to their records.
// Numbers read from files are never trusted: a record outside the file reads as "no record".
class Database
{
public:
    Database(const Folders &folders, Progress &progress);
    ~Database();

    // Closes the handle's file if open, opens it (created empty when absent, for reading only
    // when it refuses writing) and, for the counted files, sets the count from the file length.
    // False when the file exists but cannot be read: its count is then 0.
    bool OpenDataFile(DataFile handle);
    void CloseDataFile(DataFile handle);
    void CloseAllDataFiles();
    // The open file of a handle, or nullptr.
    RecordFile *File(DataFile handle);
    QString PathOf(DataFile handle) const;
    // Deletes the file of a handle (closing it first).
    void DeleteDataFile(DataFile handle);
    // Replaces the whole file of a handle, atomically, keeping it open when it was. A file that
    // cannot be written (read-only, a folder in its place, a full disk) stays as it was.
    FileResult ReplaceDataFile(DataFile handle, const QByteArray &records);
    // Writes record n of a handle in place (opening the file for the time of the write when it
    // is closed); false when the file cannot be written.
    bool WriteRecord(DataFile handle, qint64 n, QByteArrayView record);
    // Writes a record after the last one the count allows and raises the count of a counted
    // file; the new record's number, or 0 when the count is at its limit or the file cannot be
    // written.
    qint64 AppendRecord(DataFile handle, QByteArrayView record);

    // The name of a theme's marks file: "LTM" + theme + "." + folder code.
    QString ThemeMarksName(int theme) const;
    // Opens the marks of a theme (1-byte records "O"/"N"), created when missing and extended
    // with "N" up to SongCount. Only themes 1 to ThemeCount have one: nullptr for the others.
    // The file may be open for reading only, or not open at all (a folder of that name).
    std::unique_ptr<RecordFile> OpenThemeMarks(int theme);

    std::optional<ChantRecord> ReadSong(int n);
    // Writes song n; n = SongCount + 1 appends and raises SongCount.
    bool WriteSong(int n, const ChantRecord &song);
    std::optional<RecueilRecord> ReadSongbook(int n);
    std::optional<ChantRecueilLink> ReadLink(int n);
    std::optional<AdminRecord> ReadAdministrator(int n);
    // The title line of song n from KVL-TIT, as stored (65 characters), or empty.
    QString ReadTitleLine(int n);
    // Whole records of a file in one read (opening it for the time of the read when needed);
    // nothing when the file exists but cannot be read. RecordArray gives them typed.
    std::optional<QByteArray> ReadAllRecords(DataFile handle);
    // How many records of a file may be used: the count in memory for the counted files and for
    // the derived files numbered like them (KVL-TIT like the songs, KVG-CADM like the
    // administrators); the whole file for the others.
    qint64 CountLimit(DataFile handle) const;
    // Reads record 1 of KVG-GEST; empty name when the file has no record.
    QString ReadSupplierName();

    // Fills the songbook abbreviations from the songbook file.
    void LoadSongbookAbbreviations();
    void ClearSongbookAbbreviations() { m_abbreviations.Clear(); }
    // Keeps the abbreviation of a songbook just written in step with its record.
    void SetSongbookAbbreviation(int songbook, const QString &abbreviation)
    {
        m_abbreviations.Set(songbook, abbreviation);
    }
    // Re-reads the supplier name of KVG-GEST (empty when the file does not exist).
    void LoadSupplierName();

    const DatabaseCounts &Counts() const { return m_counts; }
    // Goes up with every record written and every file replaced, deleted or opened through this
    // database: what a cache built from its files compares, beside their size and time, since a
    // write may leave both as they were.
    quint64 Changes() const { return m_changes; }
    const QString &SupplierName() const { return m_supplierName; }
    const SongbookAbbreviations &Abbreviations() const { return m_abbreviations; }

    const Folders &folders() const { return m_folders; }
    Progress &progress() { return m_progress; }

private:
    std::optional<QByteArray> ReadRecord(DataFile handle, int n);

    const Folders &m_folders;
    Progress &m_progress;
    std::map<int, std::unique_ptr<RecordFile>> m_files;
    DatabaseCounts m_counts;
    quint64 m_changes = 0;
    QString m_supplierName;
    SongbookAbbreviations m_abbreviations;
};
