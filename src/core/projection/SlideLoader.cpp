#include "SlideLoader.h"

#include "LyricsReader.h"
#include "Session.h"

std::optional<SlideInput> SlideLoader::Gather(Session &session, int song)
{
    const std::optional<ChantRecord> record = session.database.ReadSong(song);
    if (!record)
        return std::nullopt;
    SlideInput input;
    input.song = *record;
    input.settings = ProjectionSettings::ForSong(session.settings, session.folders, song);
    input.contractNumber = session.listSettings.ContractNumber;
    const SongLyrics lyrics = LyricsReader::ReadSongLyrics(session.database, *record);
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

bool SlideLoader::Load(Session &session, int song, Slide &slide, ProjectionSettings *settings)
{
    const std::optional<SlideInput> input = Gather(session, song);
    if (!input)
        return false;
    SlideComposer::Compose(*input, slide);
    if (settings)
        *settings = input->settings;
    return true;
}
