#include "songs/SongTexts.h"

#include "indexes/GapSort.h"
#include "records/ChantRecueilLink.h"
#include "records/Database.h"
#include "records/RecordBytes.h"
#include "util/NumberText.h"

QString SongTexts::TitleRowText(Database &db, int song)
{
    if (song < 1 || song > db.Counts().SongCount)
        return {};
    return RecordBytes::RightTrimmed(db.ReadTitleLine(song)) + u'\t' + NumberText::Hashes(song);
}

QString SongTexts::SongbookReferencesText(Database &db, int song)
{
    if (song == 0)
        return {};
    const QByteArray links = db.ReadAllRecords(DataFile::Crec);
    const qint64 count = std::min<qint64>(db.Counts().LinkCount, links.size() / 6);
    std::vector<QString> entries;
    for (qint64 j = 0; j < count && entries.size() < 6; ++j) {
        const auto link = ChantRecueilLink::FromBytes(QByteArrayView(links).sliced(j * 6, 6));
        if (link.Song != song || !link.IsLive())
            continue;
        const auto songbook = db.ReadSongbook(link.Songbook);
        if (!songbook || !songbook->IsInUse())
            continue;
        QString entry = songbook->NomRecueil;
        if (link.NumberInSongbook != 0)
            entry += QStringLiteral(" N°") + NumberText::Hashes(link.NumberInSongbook);
        entries.push_back(entry);
    }
    std::vector<int> index(entries.size(), 0);
    GapSort(entries, index);
    QStringList parts(entries.begin(), entries.end());
    return parts.join(QStringLiteral(" / "));
}
