#pragma once

#include <QString>
#include <QStringList>

class Database;
class Progress;

// "&Transfert de la base au format texte": four tab-separated files for a spreadsheet, in the
// songs documents folder, windows-1252 with CR LF, a heading line then one line per item. Every
// field is right-trimmed; a tab, CR or LF inside one is written as a blank so that it cannot
// break the columns. Numbers read from the files are not trusted: an administrator out of range
// gives empty fields, a song the order file names outside the song file and a link whose
// songbook or song is out of range are left out.
class TextExport
{
public:
    enum class Kind { Copyrights, Chants, ChantsDetail, Recueils };
    static constexpr Kind kKinds[]
        = { Kind::Copyrights, Kind::Chants, Kind::ChantsDetail, Kind::Recueils };

    // "Copyrights", "Chants", "Chants (Détail)", "Chants des recueils".
    static QString EntryName(Kind kind);
    // "Copyrights.TXT", "Chants.TXT", "Chants en détail.TXT", "Recueils.TXT".
    static QString FileName(Kind kind);

    // The heading and the rows.
    static QStringList Lines(Database &db, Kind kind, Progress &progress);

    struct Result
    {
        bool ok = true;
        QString path;
        // "Impossible d'écrire le fichier PATH : reason" when it failed.
        QString message;
    };
    // Writes the file into folder (made again when it was removed), replacing it whole.
    static Result Write(Database &db, Kind kind, const QString &folder, Progress &progress);
    static QString FilePath(const QString &folder, Kind kind);
};
