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

// The handle's file, opened when it is not, accepts writing.
bool IsWritable(Database &db, DataFile handle)
{
    if (!db.File(handle))
        db.OpenDataFile(handle);
    const RecordFile *file = db.File(handle);
    return file && file->IsWritable();
}

std::nullopt_t Failed(FileResult *failure, const FileResult &result)
{
    if (failure)
        *failure = result;
    return std::nullopt;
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
    using Layout = ChantRecord::Layout;
    ChantRecord r = record;
    r.Titre1 = Field(boxes.Titre1, Layout::Titre1.width);
    r.Titre2 = Field(boxes.Titre2, Layout::Titre2.width);
    r.Titre1Trdn = Field(boxes.Titre1Trdn, Layout::Titre1Trdn.width);
    r.Titre2Trdn = Field(boxes.Titre2Trdn, Layout::Titre2Trdn.width);
    r.Auteur1 = Field(boxes.Auteur1, Layout::Auteur1.width);
    r.Auteur2 = Field(boxes.Auteur2, Layout::Auteur2.width);
    r.References = Field(boxes.References, Layout::References.width);
    r.Source = Field(boxes.Source, Layout::Source.width);
    r.Cle = Field(boxes.Cle, Layout::Cle.width);
    r.Tempo = Field(boxes.Tempo, Layout::Tempo.width);
    return r;
}

std::optional<SavedChanges> SongSaver::Save(
    Database &db, const SongEdit &edit, const SongBoxes &boxes, FileResult *failure)
{
    // Files that refuse writing (a database copied from a CD) are found before anything is
    // written, so that no lyrics change without their record.
    for (DataFile handle : { DataFile::Cht, DataFile::Tit }) {
        if (!IsWritable(db, handle))
            return Failed(failure, FileResult::CannotWrite(db.PathOf(handle)));
    }
    constexpr int kKeyWidth = ChantRecord::Layout::Cle.width;
    const bool isNew = edit.IsNew(db.Counts().SongCount);
    // A block is written only when the user changed what the administrators give, so that a
    // publisher song keeps following its administrators' later corrections.
    const bool ownCopyright = boxes.copyright != CopyrightBoxes::Composed(db, edit.record);
    const QStringList block = ownCopyright ? boxes.copyright.BlockLines() : QStringList();
    if (!LyricsWriter::Write(db.folders(), edit.lyricsPath, boxes.lyrics, block)) {
        const QString local = LyricsFiles::LocalFile(db.folders(), edit.lyricsPath);
        return Failed(failure, FileResult::CannotWrite(local.isEmpty() ? edit.lyricsPath : local));
    }

    const ChantRecord record = RecordWithBoxes(edit.record, boxes);
    SavedChanges changes;
    changes.keyChanged = isNew
        || RecordBytes::Fit(record.Cle, kKeyWidth) != RecordBytes::Fit(edit.record.Cle, kKeyWidth);
    const QString titleLine = TitleIndex::TitleLine(record);
    changes.titleStartChanged = isNew
        || titleLine.left(kTitleStartLength) != db.ReadTitleLine(edit.song).left(kTitleStartLength);
    if (!db.WriteSong(edit.song, record))
        return Failed(failure, FileResult::CannotWrite(db.PathOf(DataFile::Cht)));
    if (!WriteTitleLine(db, edit.song, titleLine))
        return Failed(failure, FileResult::CannotWrite(db.PathOf(DataFile::Tit)));
    return changes;
}

void SongSaver::Abandon(Database &db, const SongEdit &edit)
{
    LyricsFiles::DeleteIfEmpty(db.folders(), edit.lyricsPath);
}
