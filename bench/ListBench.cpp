// The personal list at 32,767 songs: a search that offers nothing, and the text transfer of a
// full list.

#include "BenchCase.h"
#include "lists/ListTransfer.h"
#include "lists/PersonalList.h"
#include "lists/PersonalListSearch.h"
#include "session/Session.h"
#include "util/Progress.h"

#include <QDir>
#include <QFile>

namespace {

int SearchMatchingNothing(Session &s)
{
    PersonalList list;
    PersonalListSearch::Questions never;
    never.add = [](const QString &) { return PersonalListSearch::Answer::Cancel; };
    never.goOn = [] { return false; };
    PersonalListSearch::SearchAndAdd(
        s.database, list, QStringLiteral("INTROUVABLE ZZ"), Progress::None(), never);
    return s.database.Counts().SongCount;
}

QString TransferFile()
{
    return QDir::temp().filePath(QStringLiteral("cantrelo-bench-liste.txt"));
}

int TransferFullList(Session &s)
{
    const int songs = s.database.Counts().SongCount;
    PersonalListRows rows;
    for (int i = 0; i < PersonalList::kMaxRows; ++i)
        rows.append({ {}, {}, QString::number(1 + qint64(i) * songs / PersonalList::kMaxRows) });
    ListTransfer::Write(s.database, rows, TransferFile(), Progress::None());
    QFile::remove(TransferFile());
    return PersonalList::kMaxRows;
}

const BenchCase kSearch(
    QStringLiteral("personal list: search-and-add matching nothing (goal < 20 ms)"), 800, {},
    SearchMatchingNothing, 9);
const BenchCase kTransfer(
    QStringLiteral("personal list: text transfer of 250 songs spread (goal < 400 ms)"), 810, {},
    TransferFullList, 5);

} // namespace
