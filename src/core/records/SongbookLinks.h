#pragma once

#include "records/RecordArray.h"

// The song-in-songbook links of KVL-CREC as every reader walks them: in record order, skipping
// removed links (songbook or song 0) and links whose songbook or song the files do not hold,
// so that a damaged link never names a missing record. The writers of links change one record
// in place or append one, through the same copy.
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
        ForEachNumbered([&](qint64, const ChantRecueilLink &link) { return visit(link); });
    }
    // The same walk with each link's record number, for those that change a link in place.
    template <typename Visit> void ForEachNumbered(Visit visit) const
    {
        for (qint64 j = 1; j <= m_links.Count(); ++j) {
            const ChantRecueilLink link = m_links.At(j);
            if (!link.IsLive() || link.Songbook > m_songbookCount || link.Song > m_songCount)
                continue;
            if (!visit(j, link))
                return;
        }
    }

    // The first removed link (all three fields 0), 0 when none: a half-zero link is damaged,
    // not free, and is never reused.
    qint64 FirstFree() const
    {
        for (qint64 j = 1; j <= m_links.Count(); ++j) {
            const ChantRecueilLink link = m_links.At(j);
            if (link.Songbook == 0 && link.Song == 0 && link.NumberInSongbook == 0)
                return j;
        }
        return 0;
    }
    // Writes link j in place (one 6-byte record); false when it cannot be written.
    bool Write(qint64 j, const ChantRecueilLink &link) { return m_links.WriteBack(j, link); }
    // Appends a link and raises LinkCount; its number, or 0.
    qint64 Append(const ChantRecueilLink &link) { return m_links.Append(link); }
    qint64 Count() const { return m_links.Count(); }

private:
    RecordArray<DataFile::Crec> m_links;
    qint16 m_songbookCount;
    qint16 m_songCount;
};
