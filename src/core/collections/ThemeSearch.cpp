#include "collections/ThemeSearch.h"

#include "collections/ThemeMarks.h"
#include "records/RecordArray.h"
#include "search/ExtractPattern.h"
#include "util/Progress.h"

#include <vector>

namespace {

// Which songs the theme holds, read once so that the marks file is closed while the user
// answers (each addition opens it again).
std::vector<bool> Members(Database &db, int theme)
{
    const ThemeMarks marks(db, theme);
    std::vector<bool> in(size_t(marks.SongCount()) + 1, false);
    for (int song = 1; song <= marks.SongCount(); ++song)
        in[size_t(song)] = marks.Has(song);
    return in;
}

} // namespace

void ThemeSearch::Run(
    Database &db, int theme, const QString &extract, Progress &progress, const Propose &propose)
{
    if (theme < 1 || theme > db.Counts().ThemeCount)
        return;
    const std::vector<bool> in = Members(db, theme);
    const ExtractPattern pattern(extract);
    const RecordArray<DataFile::Tit> lines(db);
    const int count = int(std::min<qint64>(lines.Count(), qint64(in.size()) - 1));
    int shown = -1;
    for (int song = 1; song <= count; ++song) {
        const int percent = int(qint64(song) * 100 / count);
        if (percent != shown)
            progress.Show(shown = percent);
        if (in[size_t(song)])
            continue;
        const QString line = lines.At(song).Text;
        if (pattern.Matches(line) && !propose(song, line))
            return;
    }
}
