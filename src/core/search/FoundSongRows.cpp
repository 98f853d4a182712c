/*
 * Builds the rows of both found-songs windows by walking the found slots in order and reading each
 * song from the database. A song that cannot be read is skipped, and so is a song whose title row
 * text holds no tab.
 */
#include "search/FoundSongRows.h"

#include "records/Database.h"
#include "search/FoundSongs.h"
#include "songs/SongTexts.h"
#include "util/NumberText.h"

namespace {

// An empty second part returns the first alone, so no " / " is left hanging at the end.
QString Pair(const QString &first, const QString &second)
{
    return second.isEmpty() ? first : first + QStringLiteral(" / ") + second;
}

} // namespace

QString FoundSongRows::TitlePair(const ChantRecord &song)
{
    // Only an empty translated title 1 decides which pair is shown: a translated "A" with an empty
    // translated title 2 shows "A", whatever the original titles hold.
    return song.Titre1Trdn.isEmpty() ? Pair(song.Titre1, song.Titre2)
                                     : Pair(song.Titre1Trdn, song.Titre2Trdn);
}

std::vector<SearchRow> FoundSongRows::ListRows(Database &db, const FoundSongs &found)
{
    std::vector<SearchRow> rows;
    for (const qint16 song : found.Songs()) {
        if (const std::optional<ChantRecord> record = db.ReadSong(song)) {
            rows.push_back({ song,
                { NumberText::Hashes(song), TitlePair(*record), record->Auteur1,
                    record->Titre1 } });
        }
    }
    return rows;
}

std::vector<SearchRow> FoundSongRows::PrintRows(Database &db, const FoundSongs &found)
{
    std::vector<SearchRow> rows;
    for (const qint16 song : found.Songs()) {
        const QString text = SongTexts::TitleRowText(db, song);
        // The split is at the last tab, so a tab inside the title stays in the first cell.
        const qsizetype tab = text.lastIndexOf(u'\t');
        if (tab >= 0)
            rows.push_back({ song, { text.left(tab), text.mid(tab + 1) } });
    }
    return rows;
}
