/*
 * Keeps the record files of one database in a map keyed by handle number, and sets each file's
 * record count from its length when it is opened. Typed readers check a record number against both
 * the count in memory and the file itself, so going past either limit gives no record. Writes and
 * appends raise the counts as files grow. Every open, write, replace or delete raises the change
 * counter that caches compare. Files that are not kept open are opened just for one read or write
 * through a temporary RecordFile.
 */
#include "records/Database.h"

#include "records/RecordArray.h"
#include "settings/Folders.h"
#include "util/CaseInsensitivePath.h"
#include "util/Cp1252.h"
#include "util/FileLimits.h"
#include "util/NumberText.h"
#include "util/Progress.h"
#include "util/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

// Folders and Progress are held by reference, so both must outlive the database.
Database::Database(const Folders &folders, Progress &progress)
    : m_folders(folders)
    , m_progress(progress)
{
    m_abbreviations.Clear();
}

Database::~Database() = default;

QString Database::PathOf(DataFile handle) const
{
    return m_folders.DataFile(BaseNameOf(handle));
}

// Closing first means a reopen replaces the old RecordFile. If the open fails, Count() of the
// unopened file is 0, so the handle's count becomes 0.
bool Database::OpenDataFile(DataFile handle)
{
    CloseDataFile(handle);
    // Opening counts as a change, so a cache built before a reopen is rebuilt.
    ++m_changes;
    auto file = std::make_unique<RecordFile>(PathOf(handle), InfoOf(handle).recordLength);
    const bool ok = file->Open();
    // A file longer than its count can number is used up to that count, never wrapped.
    const auto within
        = [&](qint64 limit) { return FileLimits::CountWithin(file->Count(), limit, file->Path()); };
    switch (handle) {
    case DataFile::Admt:
        m_counts.AdministratorCount = qint16(within(FileLimits::kMaxRecords));
        break;
    case DataFile::Cht:
        m_counts.SongCount = qint16(within(FileLimits::kMaxRecords));
        break;
    case DataFile::Lst:
        m_counts.SavedListCount = qint16(within(FileLimits::kMaxRecords));
        break;
    case DataFile::Rec:
        m_counts.SongbookCount = qint16(within(FileLimits::kMaxRecords));
        // Listed and edited all the same, but only 200 have an abbreviation to be cited by.
        if (m_counts.SongbookCount > FileLimits::kMaxSongbooks)
            FileLimits::Warn(FileLimits::SongbooksBeyondTableMessage(
                QFileInfo(file->Path()).fileName(), m_counts.SongbookCount));
        break;
    case DataFile::Crec:
        m_counts.LinkCount = qint32(within(std::numeric_limits<qint32>::max()));
        break;
    case DataFile::Thm:
        m_counts.ThemeCount = qint16(within(FileLimits::kMaxRecords));
        break;
    default:
        break;
    }
    // The file is stored even when its open failed. File() then returns nullptr, but
    // ReplaceDataFile still treats the handle as open and reopens it.
    m_files[int(handle)] = std::move(file);
    return ok;
}

void Database::CloseDataFile(DataFile handle)
{
    m_files.erase(int(handle));
}

void Database::CloseAllDataFiles()
{
    m_files.clear();
}

// Gives nullptr both for handles never opened and for handles stored but not open.
RecordFile *Database::File(DataFile handle)
{
    const auto found = m_files.find(int(handle));
    if (found == m_files.end() || !found->second->IsOpen())
        return nullptr;
    return found->second.get();
}

void Database::DeleteDataFile(DataFile handle)
{
    CloseDataFile(handle);
    ++m_changes;
    QFile::remove(PathOf(handle));
}

// Opens and closes KVG-GEST around the one read. OpenDataFile would create the file if it were
// missing, which is why LoadSupplierName checks first.
QString Database::ReadSupplierName()
{
    OpenDataFile(DataFile::Gest);
    QString name;
    if (auto record = ReadRecord(DataFile::Gest, 1))
        name = GestionRecord::FromBytes(*record).SupplierName;
    CloseDataFile(DataFile::Gest);
    return name;
}

QString Database::ThemeMarksName(int theme) const
{
    return QStringLiteral("LTM") + NumberText::Hashes(theme) + u'.' + m_folders.FolderCode();
}

// A file that exists but cannot be opened is still returned, unopened, so the caller can see the
// failure through IsOpen().
std::unique_ptr<RecordFile> Database::OpenThemeMarks(int theme)
{
    if (theme < 1 || theme > m_counts.ThemeCount)
        return nullptr;
    const QString name = ThemeMarksName(theme);
    const QString path = m_folders.DataFolderFile(name);
    auto marks = std::make_unique<RecordFile>(path, 1);
    if (QFileInfo::exists(path)) {
        if (!marks->Open())
            return marks;
    } else {
        // A new file takes the given spelling; the folder's listing learns of it.
        FolderCache::OwnChange change(m_folders.Cache(), m_folders.DataFolder());
        if (!marks->Open())
            return marks;
        change.Added(QFileInfo(path).fileName());
    }
    // For example, SongCount 120 and a 100-byte file gives 20 appended "N" marks, one per new
    // song.
    const qint64 missing = m_counts.SongCount - marks->Count();
    if (missing > 0)
        marks->Append(QByteArray(missing, 'N'));
    return marks;
}

// Gives nothing when the file is not open or n lies outside the file's own whole records.
std::optional<QByteArray> Database::ReadRecord(DataFile handle, int n)
{
    RecordFile *file = File(handle);
    QByteArray bytes;
    if (!file || !file->Read(n, bytes))
        return std::nullopt;
    return bytes;
}

std::optional<ChantRecord> Database::ReadSong(int n)
{
    if (n < 1 || n > m_counts.SongCount)
        return std::nullopt;
    if (auto bytes = ReadRecord(DataFile::Cht, n))
        return ChantRecord::FromBytes(*bytes);
    return std::nullopt;
}

// With SongCount 50, n = 51 writes just past the end and raises the count to 51. n = 52 is
// refused. The change counter rises even when the write then fails.
bool Database::WriteSong(int n, const ChantRecord &song)
{
    RecordFile *file = File(DataFile::Cht);
    if (!file || n < 1 || n > m_counts.SongCount + 1 || n > std::numeric_limits<qint16>::max())
        return false;
    ++m_changes;
    if (!file->Write(n, song.ToBytes()))
        return false;
    if (n > m_counts.SongCount)
        m_counts.SongCount = qint16(n);
    return true;
}

std::optional<RecueilRecord> Database::ReadSongbook(int n)
{
    if (n < 1 || n > m_counts.SongbookCount)
        return std::nullopt;
    if (auto bytes = ReadRecord(DataFile::Rec, n))
        return RecueilRecord::FromBytes(*bytes);
    return std::nullopt;
}

std::optional<ChantRecueilLink> Database::ReadLink(int n)
{
    if (n < 1 || n > m_counts.LinkCount)
        return std::nullopt;
    if (auto bytes = ReadRecord(DataFile::Crec, n))
        return ChantRecueilLink::FromBytes(*bytes);
    return std::nullopt;
}

std::optional<AdminRecord> Database::ReadAdministrator(int n)
{
    if (n < 1 || n > m_counts.AdministratorCount)
        return std::nullopt;
    if (auto bytes = ReadRecord(DataFile::Admt, n))
        return AdminRecord::FromBytes(*bytes);
    return std::nullopt;
}

// KVL-TIT is numbered like the songs, so it is bounded by SongCount. The line is decoded without
// trimming.
QString Database::ReadTitleLine(int n)
{
    if (n < 1 || n > m_counts.SongCount)
        return {};
    if (auto bytes = ReadRecord(DataFile::Tit, n))
        return Cp1252::decode(*bytes);
    return {};
}

// An open file is read through its handle. Otherwise a temporary file is opened and closed again
// when the function returns.
std::optional<QByteArray> Database::ReadAllRecords(DataFile handle)
{
    if (RecordFile *file = File(handle))
        return file->ReadAll();
    RecordFile file(PathOf(handle), InfoOf(handle).recordLength);
    // A missing file reads as empty without being created.
    if (!QFileInfo::exists(file.Path()))
        return QByteArray();
    if (!file.Open())
        return std::nullopt;
    return file.ReadAll();
}

// Max qint64 leaves the other files limited only by their own length.
qint64 Database::CountLimit(DataFile handle) const
{
    switch (handle) {
    case DataFile::Admt:
    case DataFile::Cadm:
        return m_counts.AdministratorCount;
    case DataFile::Cht:
    case DataFile::Tit:
        return m_counts.SongCount;
    case DataFile::Rec:
        return m_counts.SongbookCount;
    case DataFile::Crec:
        return m_counts.LinkCount;
    case DataFile::Thm:
        return m_counts.ThemeCount;
    default:
        return std::numeric_limits<qint64>::max();
    }
}

// The kept handle is closed before the replacement and reopened afterwards, so the count is taken
// again from the new length.
FileResult Database::ReplaceDataFile(DataFile handle, const QByteArray &records)
{
    const bool wasOpen = m_files.count(int(handle)) != 0;
    CloseDataFile(handle);
    ++m_changes;
    RecordFile file(PathOf(handle), InfoOf(handle).recordLength);
    const bool replaced = file.ReplaceAll(records);
    if (wasOpen)
        OpenDataFile(handle);
    return replaced ? FileResult() : FileResult::CannotWrite(PathOf(handle));
}

bool Database::WriteRecord(DataFile handle, qint64 n, QByteArrayView record)
{
    ++m_changes;
    if (RecordFile *file = File(handle))
        return file->Write(n, record);
    RecordFile file(PathOf(handle), InfoOf(handle).recordLength);
    return file.Open() && file.Write(n, record);
}

// Only the songbook, link and theme files grow this way. With SongbookCount 12, the record is
// written as number 13 and the count becomes 13.
qint64 Database::AppendRecord(DataFile handle, QByteArrayView record)
{
    if (handle != DataFile::Rec && handle != DataFile::Crec && handle != DataFile::Thm)
        return 0;
    const qint64 n = CountLimit(handle) + 1;
    const qint64 limit
        = handle == DataFile::Crec ? std::numeric_limits<qint32>::max() : FileLimits::kMaxRecords;
    if (n > limit || !WriteRecord(handle, n, record))
        return 0;
    if (handle == DataFile::Rec)
        m_counts.SongbookCount = qint16(n);
    else if (handle == DataFile::Thm)
        m_counts.ThemeCount = qint16(n);
    else
        m_counts.LinkCount = qint32(n);
    return n;
}

void Database::LoadSupplierName()
{
    // Checking isFile first keeps ReadSupplierName from creating an empty KVG-GEST. A folder in
    // its place gives an empty name.
    m_supplierName = QFileInfo(PathOf(DataFile::Gest)).isFile() ? ReadSupplierName() : QString();
}

// Clearing first drops the abbreviations of songbooks no longer in the file. Songbooks past kSlots
// get none.
void Database::LoadSongbookAbbreviations()
{
    m_abbreviations.Clear();
    const RecordArray<DataFile::Rec> songbooks(*this);
    for (int i = 1; i <= songbooks.Count() && i <= SongbookAbbreviations::kSlots; ++i)
        m_abbreviations.Set(i, songbooks.At(i).NomAbregeDuRecueil);
}
