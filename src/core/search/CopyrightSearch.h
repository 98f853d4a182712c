#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

class Database;
class Progress;

// One administrator found by its name: the code as shown (trailing blanks removed) and the name
// text of its chain, the text the extract was matched against.
struct AdministratorRow
{
    QString code;
    QString name;

    // The code and the name, split by a tab, as the administrator grid takes them.
    QString RowText() const { return code + u'\t' + name; }
};

// The copyright holders whose names hold an extract, and the songs one of them holds.
class CopyrightSearch
{
public:
    static constexpr int kMaxAdministrators = 250;
    static constexpr int kMaxSongs = 400;

    // Which copyright of a song the administrator holds.
    enum class Holder { Author, Translation };

    // The administrators whose name text (the names of the whole chain) matches the extract, in
    // number order, at most 250.
    static std::vector<AdministratorRow> FindAdministrators(
        Database &db, QStringView extract, Progress &progress);
    // The title rows (title line, tab, number) of the first 400 songs, in number order, whose
    // author or translation copyright the administrator holds. No administrator (0, or a number
    // the file does not hold) holds no song: the songs without a copyright are not its own.
    static QStringList SongsUnder(
        Database &db, int administrator, Holder holder, Progress &progress);
};
