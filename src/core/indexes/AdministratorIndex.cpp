#include "indexes/AdministratorIndex.h"

#include "indexes/GapSort.h"
#include "records/Administrators.h"
#include "records/Database.h"
#include "records/RecordArray.h"
#include "records/RecordBytes.h"
#include "util/Cp1252.h"
#include "util/Progress.h"

#include <array>

namespace {

constexpr int kCode = Administrators::kCodeLength;
using CodeKey = std::array<char16_t, kCode>;

// Record count of a derived file, opened for the time of the question; -1 when it cannot be
// read, so that it counts as wrong.
qint64 CountOf(Database &db, DataFile handle)
{
    db.OpenDataFile(handle);
    const RecordFile *file = db.File(handle);
    const qint64 count = file ? file->Count() : -1;
    db.CloseDataFile(handle);
    return count;
}

} // namespace

FileResult AdministratorIndex::RebuildAdministratorCodes(Database &db)
{
    const RecordArray<DataFile::Admt> admins(db);
    if (!admins.IsReadable())
        return FileResult::CannotRead(db.PathOf(DataFile::Admt));
    QByteArray codes;
    codes.reserve(admins.Count() * kCode);
    for (qint64 i = 1; i <= admins.Count(); ++i)
        codes.append(admins.Bytes(i).first(kCode));
    return db.ReplaceDataFile(DataFile::Cadm, codes);
}

FileResult AdministratorIndex::RebuildAdministratorOrder(Database &db, bool needed)
{
    if (!needed)
        return {};
    const RecordArray<DataFile::Cadm> codes(db);
    if (!codes.IsReadable())
        return FileResult::CannotRead(db.PathOf(DataFile::Cadm));
    Progress &progress = db.progress();
    progress.SetBusy(true);
    // A short code file leaves blank codes for the administrators it lacks.
    std::vector<CodeKey> keys(std::max<qint16>(db.Counts().AdministratorCount, 0));
    std::vector<int> index(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].fill(u' ');
        index[i] = int(i) + 1;
        if (qint64(i + 1) > codes.Count())
            continue;
        const QString code = Cp1252::decode(codes.Bytes(qint64(i + 1)));
        std::copy(code.utf16(), code.utf16() + kCode, keys[i].begin());
    }
    GapSort(keys, index);
    QByteArray records(qsizetype(index.size()) * NumberRecord::kLength, '\0');
    for (size_t i = 0; i < index.size(); ++i)
        RecordBytes::SetInt16(records, int(i) * NumberRecord::kLength, qint16(index[i]));
    FileResult result = db.ReplaceDataFile(DataFile::Oadm, records);
    progress.SetBusy(false);
    return result;
}

FileResult AdministratorIndex::RepairIfCountDiffers(Database &db)
{
    const qint64 count = db.Counts().AdministratorCount;
    FileResult result;
    if (CountOf(db, DataFile::Cadm) != count)
        result += RebuildAdministratorCodes(db);
    if (result.Ok() && CountOf(db, DataFile::Oadm) != count)
        result += RebuildAdministratorOrder(db, true);
    return result;
}
