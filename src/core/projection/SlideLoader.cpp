#include "projection/SlideLoader.h"

#include "lyrics/LyricsReader.h"
#include "records/Database.h"

std::optional<SlideInput> SlideLoader::Gather(
    Database &db, const Settings &settings, const QString &contractNumber, int song)
{
    const std::optional<ChantRecord> record = db.ReadSong(song);
    if (!record)
        return std::nullopt;
    SlideInput input;
    input.song = *record;
    input.settings = ProjectionSettings::ForSong(settings, db.folders(), song);
    input.contractNumber = contractNumber;
    const SongLyrics lyrics = LyricsReader::ReadSongLyrics(db, *record);
    input.lyrics = lyrics.lines;
    if (!lyrics.fileCopyright.isEmpty()) {
        input.copyrightLine = lyrics.fileCopyright.constFirst();
    } else if (!record->IsUserSong()) {
        // The holder's address line is left out: a slide shows names, not addresses.
        input.holderLine = lyrics.copyright.L1;
        input.translationLine = lyrics.copyright.L3;
    }
    return input;
}

bool SlideLoader::Load(Database &db, const Settings &settings, const QString &contractNumber,
    int song, Slide &slide, ProjectionSettings *resolved)
{
    const std::optional<SlideInput> input = Gather(db, settings, contractNumber, song);
    if (!input)
        return false;
    SlideComposer::Compose(*input, slide);
    if (resolved)
        *resolved = input->settings;
    return true;
}
