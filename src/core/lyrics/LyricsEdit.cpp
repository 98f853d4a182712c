#include "lyrics/LyricsEdit.h"

#include "lyrics/LyricsFiles.h"
#include "lyrics/LyricsWriter.h"
#include "records/Database.h"
#include "records/RecordBytes.h"

std::optional<LyricsEdit> LyricsEdit::Load(Database &db, int song)
{
    const std::optional<ChantRecord> record = db.ReadSong(song);
    if (!record)
        return std::nullopt;
    const SongLyrics lyrics = LyricsReader::ReadSongLyrics(db, *record);
    return LyricsEdit { song, RecordBytes::RightTrimmed(db.ReadTitleLine(song)),
        LyricsFiles::LyricsFilePath(db.folders(), *record), lyrics.lines.join(u'\n'),
        lyrics.copyright };
}

bool LyricsEdit::Save(Database &db, const QString &typedText) const
{
    // An empty L1 means the song has no block lines; otherwise all three lines go, even when L2 or
    // L3 is empty.
    const QStringList lines
        = block.L1.isEmpty() ? QStringList() : QStringList { block.L1, block.L2, block.L3 };
    return LyricsWriter::Write(db.folders(), lyricsPath, typedText, lines);
}

void LyricsEdit::Abandon(Database &db) const
{
    LyricsFiles::DeleteIfEmpty(db.folders(), lyricsPath);
}
