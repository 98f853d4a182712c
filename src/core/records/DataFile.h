#pragma once

#include <QString>

// The data files of a database, by the fixed handle numbers under which they are known.
enum class DataFile : int {
    Gest = 1,
    Admt = 2,
    Oadm = 3,
    Cht = 4,
    Ocht = 5,
    Lst = 10,
    Rec = 11,
    Crec = 14,
    Cadm = 20,
    Ocle = 29,
    Thm = 30,
    Tit = 35,
};

struct DataFileInfo
{
    DataFile handle;
    const char *baseName;
    int recordLength;
};

// Base name ("KVL-CHT") and record length of each handle.
const DataFileInfo &InfoOf(DataFile handle);
const DataFileInfo *InfoOfHandle(int handle);
QString BaseNameOf(DataFile handle);
