#include "indexes/AdministratorIndex.h"

#include "indexes/GapSort.h"
#include "records/Administrators.h"
#include "records/Database.h"
#include "records/RecordBytes.h"
#include "util/Cp1252.h"
#include "util/Progress.h"

#include <array>

namespace {

constexpr int kCode = Administrators::kCodeLength;
using CodeKey = std::array<char16_t, kCode>;

// Record count of a derived file, opened for the time of the question.
qint64 CountOf(Database &db, DataFile handle)
{
    db.OpenDataFile(handle);
    const RecordFile *file = db.File(handle);
    const qint64 count = file ? file->Count() : -1;
    db.CloseDataFile(handle);
    return count;
}

bool ReplaceFile(Database &db, DataFile handle, const QByteArray &records)
{
    db.OpenDataFile(handle);
    RecordFile *file = db.File(handle);
    const bool ok = file && file->ReplaceAll(records);
    db.CloseDataFile(handle);
    return ok;
}

} // namespace

void AdministratorIndex::RebuildAdministratorCodes(Database &db)
{
    const QByteArray admins = db.ReadAllRecords(DataFile::Admt);
    const qsizetype count
        = std::min<qsizetype>(db.Counts().AdministratorCount, admins.size() / AdminRecord::kLength);
    QByteArray codes;
    codes.reserve(count * kCode);
    for (qsizetype i = 0; i < count; ++i)
        codes.append(admins.constData() + i * AdminRecord::kLength, kCode);
    ReplaceFile(db, DataFile::Cadm, codes);
}

void AdministratorIndex::RebuildAdministratorOrder(Database &db, bool needed)
{
    if (!needed)
        return;
    Progress &progress = db.progress();
    progress.SetBusy(true);
    const QByteArray codes = db.ReadAllRecords(DataFile::Cadm);
    // A short code file leaves blank codes for the administrators it lacks.
    std::vector<CodeKey> keys(std::max<qint16>(db.Counts().AdministratorCount, 0));
    std::vector<int> index(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].fill(u' ');
        index[i] = int(i) + 1;
        if (qsizetype(i + 1) * kCode > codes.size())
            continue;
        const QString code
            = Cp1252::decode(QByteArrayView(codes).sliced(qsizetype(i) * kCode, kCode));
        std::copy(code.utf16(), code.utf16() + kCode, keys[i].begin());
    }
    GapSort(keys, index);
    QByteArray records(qsizetype(index.size()) * 2, '\0');
    for (size_t i = 0; i < index.size(); ++i)
        RecordBytes::SetInt16(records, int(i) * 2, qint16(index[i]));
    ReplaceFile(db, DataFile::Oadm, records);
    progress.SetBusy(false);
}

void AdministratorIndex::RepairIfCountDiffers(Database &db)
{
    const qint64 count = db.Counts().AdministratorCount;
    if (CountOf(db, DataFile::Cadm) != count)
        RebuildAdministratorCodes(db);
    if (CountOf(db, DataFile::Oadm) != count)
        RebuildAdministratorOrder(db, true);
}
