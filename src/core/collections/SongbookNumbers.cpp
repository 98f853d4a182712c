#include "collections/SongbookNumbers.h"

#include "collections/Songbooks.h"
#include "records/Database.h"
#include "records/SongbookLinks.h"
#include "util/NumberText.h"

SongbookLinkPlace SongbookNumbers::Find(Database &db, int songbook, int song)
{
    SongbookLinkPlace found;
    SongbookLinks(db).ForEachNumbered([&](qint64 j, const ChantRecueilLink &link) {
        if (link.Songbook != songbook || link.Song != song)
            return true;
        found.link = j;
        found.number = link.NumberInSongbook;
        return false;
    });
    return found;
}

std::optional<qint16> SongbookNumbers::ReadNumber(const QString &text)
{
    if (!NumberText::IsNumeric(text))
        return std::nullopt;
    return NumberText::ToInt16(QString(text).replace(u',', u'.').trimmed().toDouble());
}

SongbookNumberWrite SongbookNumbers::Store(
    Database &db, const SongbookLinkPlace &found, int songbook, int song, const QString &numberText)
{
    SongbookNumberWrite result;
    const std::optional<qint16> number = ReadNumber(numberText);
    if (!number) {
        result.message = NotANumberMessage();
        return result;
    }
    SongbookLinks links(db);
    bool taken = false;
    links.ForEachNumbered([&](qint64 j, const ChantRecueilLink &link) {
        taken = j != found.link && link.Songbook == songbook && link.NumberInSongbook == *number;
        return !taken;
    });
    if (taken) {
        result.message = TakenMessage(*number);
        return result;
    }
    const ChantRecueilLink link { qint16(songbook), qint16(song), *number };
    const qint64 place = found.Exists() ? found.link : links.FirstFree();
    const bool written = place > 0 ? links.Write(place, link) : links.Append(link) > 0;
    if (!written)
        result.message = Songbooks::WriteFailureMessage(db.PathOf(DataFile::Crec));
    return result;
}

SongbookNumberWrite SongbookNumbers::Remove(Database &db, const SongbookLinkPlace &found)
{
    SongbookNumberWrite result;
    if (!found.Exists())
        result.message = NotInSongbookMessage();
    else if (!SongbookLinks(db).Write(found.link, ChantRecueilLink {}))
        result.message = Songbooks::WriteFailureMessage(db.PathOf(DataFile::Crec));
    return result;
}

QString SongbookNumbers::NotANumberMessage()
{
    return QStringLiteral("Saisie incorrecte");
}

QString SongbookNumbers::TakenMessage(qint16 number)
{
    return QStringLiteral("Un autre chant du recueil porte déjà le numéro ")
        + NumberText::Plain(number);
}

QString SongbookNumbers::NotInSongbookMessage()
{
    return QStringLiteral("Ce chant n'est pas dans ce recueil.");
}
