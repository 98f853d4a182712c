#include "songs/SongSaver.h"

#include "indexes/TitleIndex.h"
#include "lyrics/LyricsFiles.h"
#include "lyrics/LyricsReader.h"
#include "lyrics/LyricsWriter.h"
#include "records/Database.h"
#include "records/RecordBytes.h"
#include "util/Cp1252.h"

#include <limits>

namespace {

QString Field(const QString &box, int width)
{
    return RecordBytes::RightTrimmed(box.left(width));
}

SongBoxes BoxesOf(const ChantRecord &r)
{
    SongBoxes b;
    b.Titre1 = r.Titre1;
    b.Titre2 = r.Titre2;
    b.Titre1Trdn = r.Titre1Trdn;
    b.Titre2Trdn = r.Titre2Trdn;
    b.Auteur1 = r.Auteur1;
    b.Auteur2 = r.Auteur2;
    b.References = r.References;
    b.Source = r.Source;
    b.Cle = r.Cle;
    b.Tempo = r.Tempo;
    return b;
}

bool WriteTitleLine(Database &db, int song, const QString &line)
{
    RecordFile *file = db.File(DataFile::Tit);
    if (!file && db.OpenDataFile(DataFile::Tit))
        file = db.File(DataFile::Tit);
    return file && file->Write(song, Cp1252::encode(line));
}

} // namespace

std::optional<SongEdit> SongSaver::Modify(Database &db, int song)
{
    const std::optional<ChantRecord> record = db.ReadSong(song);
    if (!record)
        return std::nullopt;
    SongEdit edit { song, *record, LyricsFiles::LyricsFilePath(db.folders(), *record),
        BoxesOf(*record) };
    const SongLyrics lyrics = LyricsReader::ReadSongLyrics(db, *record);
    edit.boxes.copyright = CopyrightBoxes::FromLyrics(lyrics);
    edit.boxes.lyrics = lyrics.lines.join(u'\n');
    return edit;
}

std::optional<SongEdit> SongSaver::Add(Database &db)
{
    const int song = db.Counts().SongCount + 1;
    if (song > std::numeric_limits<qint16>::max())
        return std::nullopt;
    SongEdit edit;
    edit.song = song;
    edit.record.SeriesLetter = QStringLiteral("S");
    edit.record.TextNumber = qint16(song);
    edit.lyricsPath = LyricsFiles::LyricsFilePath(db.folders(), edit.record);
    return edit;
}

ChantRecord SongSaver::RecordWithBoxes(const ChantRecord &record, const SongBoxes &boxes)
{
    ChantRecord r = record;
    r.Titre1 = Field(boxes.Titre1, 38);
    r.Titre2 = Field(boxes.Titre2, 38);
    r.Titre1Trdn = Field(boxes.Titre1Trdn, 38);
    r.Titre2Trdn = Field(boxes.Titre2Trdn, 38);
    r.Auteur1 = Field(boxes.Auteur1, 27);
    r.Auteur2 = Field(boxes.Auteur2, 27);
    r.References = Field(boxes.References, 27);
    r.Source = Field(boxes.Source, 27);
    r.Cle = Field(boxes.Cle, 10);
    r.Tempo = Field(boxes.Tempo, 16);
    return r;
}

std::optional<SavedChanges> SongSaver::Save(
    Database &db, const SongEdit &edit, const SongBoxes &boxes)
{
    const bool isNew = edit.IsNew(db.Counts().SongCount);
    // A block is written only when the user changed what the administrators give, so that a
    // publisher song keeps following its administrators' later corrections.
    const bool ownCopyright = boxes.copyright != CopyrightBoxes::Composed(db, edit.record);
    const QStringList block = ownCopyright ? boxes.copyright.BlockLines() : QStringList();
    if (!LyricsWriter::Write(db.folders(), edit.lyricsPath, boxes.lyrics, block))
        return std::nullopt;

    const ChantRecord record = RecordWithBoxes(edit.record, boxes);
    SavedChanges changes;
    changes.keyChanged
        = isNew || RecordBytes::Fit(record.Cle, 10) != RecordBytes::Fit(edit.record.Cle, 10);
    const QString titleLine = TitleIndex::TitleLine(record);
    changes.titleStartChanged = isNew
        || titleLine.left(kTitleStartLength) != db.ReadTitleLine(edit.song).left(kTitleStartLength);
    if (!db.WriteSong(edit.song, record) || !WriteTitleLine(db, edit.song, titleLine))
        return std::nullopt;
    return changes;
}

void SongSaver::Abandon(Database &db, const SongEdit &edit)
{
    LyricsFiles::DeleteIfEmpty(db.folders(), edit.lyricsPath);
}
