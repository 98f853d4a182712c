#include "songs/SongLookup.h"

#include "records/ChantRecueilLink.h"
#include "records/Database.h"
#include "records/RecordBytes.h"
#include "util/NumberText.h"

QString SongLookup::ReferenceText(const QString &abbreviation, int numberInSongbook)
{
    return RecordBytes::RightTrimmed(abbreviation) + u' ' + NumberText::Hashes(numberInSongbook);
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
        const QString countText
            = style == CountStyle::Plain ? NumberText::Plain(count) : NumberText::SignBlank(count);
        result.message = QStringLiteral("Un N° de Chant doit être compris entre 1 et ") + countText;
        return result;
    }
    result.song = qint16(*value);
    return result;
}

SongEntryResult SongLookup::ResolveReference(Database &db, const QString &wanted)
{
    SongEntryResult result;
    const QByteArray links = db.ReadAllRecords(DataFile::Crec);
    const qint64 count = std::min<qint64>(db.Counts().LinkCount, links.size() / 6);
    int matches = 0;
    for (qint64 j = 0; j < count; ++j) {
        const auto link = ChantRecueilLink::FromBytes(QByteArrayView(links).sliced(j * 6, 6));
        // Removed links and songbooks outside the abbreviation table can never match.
        // A link to a song the file does not hold names no record.
        if (!db.Abbreviations().IsValidSlot(link.Songbook) || link.Song < 1
            || link.Song > db.Counts().SongCount)
            continue;
        if (ReferenceText(db.Abbreviations().At(link.Songbook), link.NumberInSongbook) == wanted) {
            result.song = link.Song;
            ++matches;
        }
    }
    if (matches == 1)
        return result;
    result.song = 0;
    result.message = matches == 0
        ? QStringLiteral("Saisie incorrecte / Référence inexistante")
        : QStringLiteral("Plusieurs chants portent la référence ") + wanted;
    return result;
}
