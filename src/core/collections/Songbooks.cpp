#include "collections/Songbooks.h"

#include "records/Database.h"
#include "records/RecordArray.h"
#include "records/RecordBytes.h"
#include "util/NumberText.h"

#include <QDir>

namespace {

// The record written for a songbook; false and the message when it could not be.
SongbookWrite Written(Database &db, int songbook, bool written, const QString &abbreviation)
{
    SongbookWrite result;
    if (!written) {
        result.message = Songbooks::WriteFailureMessage(db.PathOf(DataFile::Rec));
        return result;
    }
    db.SetSongbookAbbreviation(songbook, abbreviation);
    result.songbook = songbook;
    return result;
}

} // namespace

std::vector<SongbookEntry> Songbooks::List(Database &db, bool inUseOnly)
{
    const RecordArray<DataFile::Rec> songbooks(db);
    std::vector<SongbookEntry> entries;
    entries.reserve(size_t(songbooks.Count()));
    for (qint64 i = 1; i <= songbooks.Count(); ++i) {
        SongbookEntry entry { int(i), songbooks.At(i) };
        if (!inUseOnly || entry.record.IsInUse())
            entries.push_back(std::move(entry));
    }
    return entries;
}

bool Songbooks::IsValidAbbreviation(const QString &abbreviation)
{
    return !RecordBytes::RightTrimmed(abbreviation).isEmpty()
        && !NumberText::IsNumeric(abbreviation);
}

bool Songbooks::CanAdd(const Database &db)
{
    return db.Counts().SongbookCount < kMaxSongbooks;
}

RecueilRecord Songbooks::Fitted(const RecueilRecord &fields, qint16 publisherNumber)
{
    RecueilRecord record;
    record.PublisherNumber = publisherNumber;
    record.NomRecueil = fields.NomRecueil.left(kNameWidth);
    record.NomAbregeDuRecueil = fields.NomAbregeDuRecueil.left(kAbbreviationWidth);
    record.NomEditeur = fields.NomEditeur.left(kPublisherWidth);
    record.InUse = fields.IsInUse() ? QStringLiteral("O") : QStringLiteral("N");
    return record;
}

SongbookWrite Songbooks::Add(Database &db, const RecueilRecord &fields)
{
    SongbookWrite result;
    if (!CanAdd(db)) {
        result.message = TooManyMessage();
        return result;
    }
    if (!IsValidAbbreviation(fields.NomAbregeDuRecueil)) {
        result.message = AbbreviationMessage();
        return result;
    }
    const RecueilRecord record = Fitted(fields, 0);
    RecordArray<DataFile::Rec> songbooks(db);
    const qint64 n = songbooks.Append(record);
    return Written(db, int(n), n != 0, record.NomAbregeDuRecueil);
}

SongbookWrite Songbooks::Modify(Database &db, int songbook, const RecueilRecord &fields)
{
    SongbookWrite result;
    if (!IsValidAbbreviation(fields.NomAbregeDuRecueil)) {
        result.message = AbbreviationMessage();
        return result;
    }
    RecordArray<DataFile::Rec> songbooks(db);
    if (songbook < 1 || songbook > songbooks.Count()) {
        result.message = WriteFailureMessage(db.PathOf(DataFile::Rec));
        return result;
    }
    const RecueilRecord record = Fitted(fields, songbooks.At(songbook).PublisherNumber);
    return Written(db, songbook, songbooks.WriteBack(songbook, record), record.NomAbregeDuRecueil);
}

QString Songbooks::TooManyMessage()
{
    return QStringLiteral("Impossible d'ajouter d'autres recueils !");
}

QString Songbooks::AbbreviationMessage()
{
    return QStringLiteral("Un nom abrégé de recueil ne doit être ni vide, ni numérique");
}

QString Songbooks::WriteFailureMessage(const QString &path)
{
    return QStringLiteral("Impossible d'écrire le fichier ") + QDir::toNativeSeparators(path)
        + u'.';
}
