/*
 * Collects what a song printout needs from the database. Gather reads the song record, its title
 * line and its lyrics, chooses the title fields by whether a translated title exists, and lists
 * the song's songbook references by walking the links. KeyText and DefaultReference derive the
 * header texts from these fields.
 */
#include "print/SongPrintContent.h"

#include "records/Database.h"
#include "records/RecordBytes.h"
#include "records/SongbookLinks.h"
#include "songs/SongLookup.h"

namespace {

QStringList SongReferences(Database &db, int song)
{
    QStringList references;
    // Every link is visited and each one naming this song adds its songbook abbreviation with the
    // song's number there.
    SongbookLinks(db).ForEach([&](const ChantRecueilLink &link) {
        if (link.Song == song)
            references.append(SongLookup::ReferenceText(
                db.Abbreviations().At(link.Songbook), link.NumberInSongbook));
        return true;
    });
    // The references are sorted without case, so DefaultReference's fallback is the alphabetically
    // first one.
    references.sort(Qt::CaseInsensitive);
    return references;
}

} // namespace

std::optional<SongPrintContent> SongPrintContent::Gather(Database &db, int song)
{
    const std::optional<ChantRecord> record = db.ReadSong(song);
    // A song number below 1 is refused even when ReadSong returned a record.
    if (!record || song < 1)
        return std::nullopt;
    SongPrintContent content;
    content.song = song;
    content.titleLine = RecordBytes::RightTrimmed(db.ReadTitleLine(song));
    const auto trimmed = [](const QString &text) { return RecordBytes::RightTrimmed(text); };
    // A translated title leads. The original titles then move to originalTitle, joined by " *** "
    // only when both are present; "Abide" with an empty second title gives "Abide".
    if (!trimmed(record->Titre1Trdn).isEmpty()) {
        content.title = trimmed(record->Titre1Trdn);
        content.subtitle = trimmed(record->Titre2Trdn);
        const QString first = trimmed(record->Titre1);
        const QString second = trimmed(record->Titre2);
        content.originalTitle = !first.isEmpty() && !second.isEmpty()
            ? first + QStringLiteral(" *** ") + second
            : first + second;
    } else {
        content.title = trimmed(record->Titre1);
        content.subtitle = trimmed(record->Titre2);
    }
    content.key = trimmed(record->Cle);
    content.tempo = trimmed(record->Tempo);
    content.author1 = trimmed(record->Auteur1);
    content.author2 = trimmed(record->Auteur2);
    const SongLyrics lyrics = LyricsReader::ReadSongLyrics(db, *record);
    content.copyright = lyrics.copyright;
    content.lyrics = lyrics.lines;
    content.lyricsFound = lyrics.fileFound;
    content.references = SongReferences(db, song);
    return content;
}

QString SongPrintContent::KeyText(bool withTempo) const
{
    if (!withTempo || tempo.isEmpty())
        return key;
    // Worked example: key "G" and tempo "Lent" give "G / Lent"; with no key, "Lent" alone;
    // withTempo false always gives the key.
    return key.isEmpty() ? tempo : key + QStringLiteral(" / ") + tempo;
}

QString SongPrintContent::DefaultReference() const
{
    for (const QString &reference : references) {
        // The match is on the first five characters and is case-sensitive.
        if (reference.left(5) == QStringLiteral("OREUN"))
            return reference;
    }
    return references.value(0);
}
