#pragma once

#include "records/RecordArray.h"

// The song-in-songbook links of KVL-CREC as every reader walks them: in record order, skipping
// removed links (songbook or song 0) and links whose songbook or song the files do not hold,
// so that a damaged link never names a missing record.
class SongbookLinks
{
public:
    explicit SongbookLinks(Database &db)
        : m_links(db)
        , m_songbookCount(db.Counts().SongbookCount)
        , m_songCount(db.Counts().SongCount)
    { }

    // Calls visit(link) for each link in use; visit returns false to stop the walk.
    template <typename Visit> void ForEach(Visit visit) const
    {
        for (qint64 j = 1; j <= m_links.Count(); ++j) {
            const ChantRecueilLink link = m_links.At(j);
            if (!link.IsLive() || link.Songbook > m_songbookCount || link.Song > m_songCount)
                continue;
            if (!visit(link))
                return;
        }
    }

private:
    RecordArray<DataFile::Crec> m_links;
    qint16 m_songbookCount;
    qint16 m_songCount;
};
