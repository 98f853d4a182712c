/*
 * Proposes, through a callback, each song from 1 on whose title line matches the typed pattern,
 * and stops when the callback takes a song or stops.
 */
#include "search/TitleProposals.h"

#include "records/RecordArray.h"
#include "search/ExtractPattern.h"
#include "util/Progress.h"

int TitleProposals::Find(
    Database &db, const QString &typed, Progress &progress, const Propose &propose)
{
    const ExtractPattern pattern(typed);
    const RecordArray<DataFile::Tit> lines(db);
    const int count = int(lines.Count());
    for (int song = 1; song <= count; ++song) {
        // Song 3 of 12 shows 25. With no songs the loop is skipped, so nothing is divided by zero.
        progress.Show(int(qint64(song) * 100 / count));
        const QString line = lines.At(song).Text;
        if (!pattern.Matches(line))
            continue;
        switch (propose(song, line)) {
        case Answer::Take:
            return song;
        case Answer::Stop:
            return 0;
        case Answer::Next:
            break;
        }
    }
    return 0;
}
