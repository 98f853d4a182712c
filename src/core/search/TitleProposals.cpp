#include "search/TitleProposals.h"

#include "indexes/TitleIndex.h"
#include "records/Database.h"
#include "search/ExtractPattern.h"
#include "util/Cp1252.h"
#include "util/Progress.h"

int TitleProposals::Find(
    Database &db, const QString &typed, Progress &progress, const Propose &propose)
{
    const ExtractPattern pattern(typed);
    const QByteArray lines = db.ReadAllRecords(DataFile::Tit);
    const int length = TitleIndex::kTitleLineLength;
    const int count = int(std::min<qint64>(db.Counts().SongCount, lines.size() / length));
    for (int song = 1; song <= count; ++song) {
        progress.Show(int(qint64(song) * 100 / count));
        const QString line
            = Cp1252::decode(QByteArrayView(lines).sliced((song - 1) * length, length));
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
