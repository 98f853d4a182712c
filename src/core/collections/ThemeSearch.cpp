#include "collections/ThemeSearch.h"

#include "collections/ThemeMarks.h"
#include "records/RecordArray.h"
#include "search/ExtractPattern.h"
#include "util/Cp1252.h"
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
        // The matching trims the blanks that pad a title line: only its text is decoded.
        const QByteArrayView line = lines.Bytes(song);
        qsizetype length = line.size();
        while (length > 0 && line[length - 1] == ' ')
            --length;
        if (pattern.Matches(Cp1252::decode(line.first(length)))
            && !propose(song, Cp1252::decode(line)))
            return;
    }
}
