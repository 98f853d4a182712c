#include "collections/SongbookSongs.h"

#include "records/Database.h"
#include "records/RecordBytes.h"
#include "records/SongbookLinks.h"
#include "songs/SongTexts.h"
#include "util/NumberText.h"

QString SongbookSongRow::RowText() const
{
    return NumberText::Hashes(number) + u'\t' + titleRow;
}

QString SongbookSongRow::Title() const
{
    return titleRow.section(u'\t', 0, 0);
}

std::vector<SongbookSongRow> SongbookSongs::Rows(Database &db, int songbook)
{
    std::vector<SongbookSongRow> rows;
    if (songbook < 1)
        return rows;
    // One read of every title line: far cheaper than a read per row.
    const RecordArray<DataFile::Tit> titles(db);
    SongbookLinks(db).ForEach([&](const ChantRecueilLink &link) {
        if (link.Songbook != songbook)
            return true;
        rows.push_back(
            { link.NumberInSongbook, link.Song, SongTexts::TitleRowText(titles, link.Song) });
        return rows.size() < size_t(kMaxRows);
    });
    return rows;
}

QString SongbookSongs::Reference(const QString &abbreviation, const QString &numberCell)
{
    return RecordBytes::RightTrimmed(abbreviation) + u' ' + numberCell;
}
