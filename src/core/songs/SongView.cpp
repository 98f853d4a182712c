#include "songs/SongView.h"

#include "lyrics/LyricsReader.h"
#include "records/Database.h"
#include "records/RecordBytes.h"
#include "records/SongbookLinks.h"
#include "songs/CopyrightBoxes.h"
#include "util/NumberText.h"

namespace {

QStringList CopyrightLabelLines(const SongLyrics &lyrics)
{
    QStringList lines { QStringLiteral("© ") + CopyrightBoxes::FromLyrics(lyrics).holder,
        lyrics.copyright.L2 };
    if (!lyrics.copyright.L3.isEmpty())
        lines.append(lyrics.copyright.L3);
    return lines;
}

} // namespace

QString SongbookRow::RowText() const
{
    return RecordBytes::Fit(abbreviation, SongView::kAbbreviationWidth) + u'\t'
        + RecordBytes::Fit(name, SongView::kNameWidth) + u'\t'
        + RecordBytes::Fit(publisher, SongView::kPublisherWidth) + u'\t' + number;
}

QString SongbookRow::Reference() const
{
    return RecordBytes::RightTrimmed(abbreviation) + u' ' + RecordBytes::RightTrimmed(number);
}

bool SongView::HasTranslatedTitle(const QString &titre1Trdn, const QString &titre2Trdn)
{
    return !RecordBytes::RightTrimmed(titre1Trdn).isEmpty()
        || !RecordBytes::RightTrimmed(titre2Trdn).isEmpty();
}

std::optional<SongViewContent> SongView::Compose(Database &db, int song)
{
    const std::optional<ChantRecord> record = db.ReadSong(song);
    if (!record)
        return std::nullopt;
    SongViewContent view;
    view.song = song;
    if (HasTranslatedTitle(record->Titre1Trdn, record->Titre2Trdn)) {
        view.TitreT1 = record->Titre1Trdn;
        view.TitreT2 = record->Titre2Trdn;
        view.Titre1 = record->Titre1;
        view.Titre2 = record->Titre2;
    } else {
        view.TitreT1 = record->Titre1;
        view.TitreT2 = record->Titre2;
    }
    view.References = record->References;
    view.Source = record->Source;
    view.Auteur1 = record->Auteur1;
    view.Auteur2 = record->Auteur2;
    view.Cle = record->Cle;
    view.Tempo = record->Tempo;
    const SongLyrics lyrics = LyricsReader::ReadSongLyrics(db, *record);
    view.copyright = CopyrightLabelLines(lyrics);
    view.lyrics = lyrics.lines;
    view.songbooks = SongbookRows(db, song);
    return view;
}

std::vector<SongbookRow> SongView::SongbookRows(Database &db, int song)
{
    std::vector<SongbookRow> rows;
    SongbookLinks(db).ForEach([&](const ChantRecueilLink &link) {
        if (link.Song != song)
            return true;
        const std::optional<RecueilRecord> songbook = db.ReadSongbook(link.Songbook);
        if (songbook && songbook->IsInUse())
            rows.push_back({ songbook->NomAbregeDuRecueil, songbook->NomRecueil,
                songbook->NomEditeur, NumberText::Hashes(link.NumberInSongbook) });
        return true;
    });
    return rows;
}
