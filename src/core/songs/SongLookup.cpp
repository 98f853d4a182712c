#include "songs/SongLookup.h"

#include "records/Database.h"
#include "records/RecordBytes.h"
#include "records/SongbookLinks.h"
#include "util/NumberText.h"

QString SongLookup::ReferenceText(const QString &abbreviation, int numberInSongbook)
{
    return RecordBytes::RightTrimmed(abbreviation) + u' ' + NumberText::Hashes(numberInSongbook);
}

QString SongLookup::OutOfRangeMessage(int songCount, CountStyle style)
{
    return QStringLiteral("Un N° de Chant doit être compris entre 1 et ")
        + (style == CountStyle::Plain ? NumberText::Plain(songCount)
                                      : NumberText::SignBlank(songCount));
}

SongEntryResult SongLookup::ReadSongEntry(Database &db, const QString &entry, CountStyle style)
{
    if (!NumberText::IsNumeric(entry))
        return ResolveReference(db, entry);
    SongEntryResult result;
    const QString normalised = QString(entry).replace(u',', u'.');
    const std::optional<qint32> value = NumberText::ToInt32(normalised.trimmed().toDouble());
    if (value)
        result.rewrittenEntry = NumberText::Plain(*value);
    const int count = db.Counts().SongCount;
    if (!value || *value < 1 || *value > count) {
        result.message = OutOfRangeMessage(count, style);
        return result;
    }
    result.song = qint16(*value);
    return result;
}

SongEntryResult SongLookup::ResolveReference(Database &db, const QString &wanted)
{
    SongEntryResult result;
    const SongbookAbbreviations &abbreviations = db.Abbreviations();
    int matches = 0;
    SongbookLinks(db).ForEach([&](const ChantRecueilLink &link) {
        // Songbooks outside the abbreviation table can never match.
        if (abbreviations.IsValidSlot(link.Songbook)
            && ReferenceText(abbreviations.At(link.Songbook), link.NumberInSongbook) == wanted) {
            result.song = link.Song;
            ++matches;
        }
        return true;
    });
    if (matches == 1)
        return result;
    result.song = 0;
    result.message = matches == 0
        ? QStringLiteral("Saisie incorrecte / Référence inexistante")
        : QStringLiteral("Plusieurs chants portent la référence ") + wanted;
    return result;
}
