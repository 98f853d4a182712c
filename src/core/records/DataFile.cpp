/*
 * Maps each data file handle to its base name and record length through one fixed table searched
 * in order. Each enumerator of DataFile has exactly one entry here.
 */
#include "records/DataFile.h"

namespace {

const DataFileInfo kInfos[] = {
    { DataFile::Gest, "KVG-GEST", 61 },
    { DataFile::Admt, "KVG-ADMT", 227 },
    { DataFile::Oadm, "KVG-OADM", 2 },
    { DataFile::Cht, "KVL-CHT", 303 },
    { DataFile::Ocht, "KVL-OCHT", 2 },
    { DataFile::Lst, "KVL-LST", 40 },
    { DataFile::Rec, "KVL-REC", 66 },
    { DataFile::Crec, "KVL-CREC", 6 },
    { DataFile::Cadm, "KVG-CADM", 8 },
    { DataFile::Ocle, "KVL-OCLE", 2 },
    { DataFile::Thm, "KVL-THM", 30 },
    { DataFile::Tit, "KVL-TIT", 65 },
};

} // namespace

const DataFileInfo *InfoOfHandle(int handle)
{
    for (const DataFileInfo &info : kInfos) {
        if (int(info.handle) == handle)
            return &info;
    }
    return nullptr;
}

const DataFileInfo &InfoOf(DataFile handle)
{
    // Dereferences the lookup without a check, which is safe only because every named handle has a
    // table entry.
    return *InfoOfHandle(int(handle));
}

QString BaseNameOf(DataFile handle)
{
    return QString::fromLatin1(InfoOf(handle).baseName);
}
