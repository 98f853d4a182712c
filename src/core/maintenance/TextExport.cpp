/*
 * Builds the four tab-separated exports as lists of lines and writes one of them to disk. Lines
 * picks the builder for a kind. Each builder emits a heading row and then one row per record,
 * passing every field through Row so that tabs and line breaks cannot split a column; Loop reports
 * progress and AdminTexts reads each administrator once. Write joins the lines with
 * TextFile::JoinLines and saves them through SafeSave, turning a failure into a message.
 */
#include "maintenance/TextExport.h"

#include "indexes/TitleIndex.h"
#include "records/Administrators.h"
#include "records/Database.h"
#include "records/RecordArray.h"
#include "util/NumberText.h"
#include "util/Progress.h"
#include "util/SafeSave.h"
#include "util/TextFile.h"

#include <QDir>
#include <QHash>

namespace {

// Tabs, CR and LF become blanks first, then only trailing blanks are cut and leading ones stay.
// Example: " ab" followed by a tab becomes " ab " plus a blank, then " ab".
QString Field(const QString &text)
{
    QString field = text;
    for (QChar &c : field) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    qsizetype end = field.size();
    while (end > 0 && field.at(end - 1) == u' ')
        --end;
    return field.left(end);
}

QString Year(qint16 year)
{
    // A year of 0 is written as an empty field.
    return year == 0 ? QString() : NumberText::Plain(year);
}

// Every field, heading rows included, is cleaned here, so builders need not call Field themselves.
QString Row(const QStringList &fields)
{
    QStringList cleaned;
    cleaned.reserve(fields.size());
    for (const QString &field : fields)
        cleaned.append(Field(field));
    return cleaned.join(u'\t');
}

// Shows i / count × 100 when the percentage moves.
class Loop
{
public:
    Loop(Progress &progress, qint64 count)
        : m_progress(progress)
        , m_count(count)
    { }
    void Step(qint64 i)
    {
        // The percentage uses integer division: with count 3, steps 1, 2 and 3 show 33, 66 and
        // 100. A count of 0 or less shows 100. m_last starts at -1, so the first step always
        // shows.
        const int percent = m_count > 0 ? int(i * 100 / m_count) : 100;
        if (percent != m_last)
            m_progress.Show(m_last = percent);
    }

private:
    Progress &m_progress;
    qint64 m_count;
    int m_last = -1;
};

// Administrators read once per export: code and the two texts of its chain.
class AdminTexts
{
public:
    explicit AdminTexts(Database &db)
        : m_db(db)
    { }
    struct Texts
    {
        QString code;
        AdministratorText lines;
    };
    // Every number asked for is cached, 0 and out-of-range numbers included, so each administrator
    // record is read at most once per export.
    const Texts &Of(int number)
    {
        auto it = m_known.find(number);
        if (it == m_known.end()) {
            Texts texts;
            // A number outside 1..AdministratorCount, or a record that cannot be read, gives an
            // empty code and empty lines.
            if (number > 0 && number <= m_db.Counts().AdministratorCount) {
                if (const std::optional<AdminRecord> admin = m_db.ReadAdministrator(number)) {
                    texts.code = admin->AdminCode;
                    texts.lines = Administrators::AdministratorLines(m_db, number);
                }
            }
            it = m_known.insert(number, texts);
        }
        return *it;
    }

private:
    Database &m_db;
    QHash<int, Texts> m_known;
};

QStringList Copyrights(Database &db, Progress &progress)
{
    QStringList lines { Row({ QStringLiteral("Code"), QStringLiteral("Nom"),
        QStringLiteral("Nom complet"), QStringLiteral("Adresse") }) };
    // Rows follow the administrator order file, one per counted administrator. If the order file
    // is shorter, the extra rows get number 0 and so empty fields.
    const RecordArray<DataFile::Oadm> order(db);
    const qint64 count = db.Counts().AdministratorCount;
    AdminTexts admins(db);
    Loop loop(progress, count);
    for (qint64 i = 1; i <= count; ++i) {
        loop.Step(i);
        const int number = i <= order.Count() ? order.At(i).Number : 0;
        // The short name comes from the record read here; the code and the name and address lines
        // come from the cache.
        const std::optional<AdminRecord> admin
            = number > 0 && number <= count ? db.ReadAdministrator(number) : std::nullopt;
        const AdminTexts::Texts &texts = admins.Of(number);
        lines.append(Row({ texts.code, admin ? admin->AdminName : QString(), texts.lines.name,
            texts.lines.address }));
    }
    return lines;
}

QStringList Songs(Database &db, bool detail, Progress &progress)
{
    QStringList lines;
    if (detail)
        lines.append(Row({ QStringLiteral("Numero-Base"), QStringLiteral("Titre1-Original"),
            QStringLiteral("Titre2-Original"), QStringLiteral("Titre1-Traduit"),
            QStringLiteral("Titre2-Traduit"), QStringLiteral("Auteur1"), QStringLiteral("Auteur2"),
            QStringLiteral("Références"), QStringLiteral("Source"), QStringLiteral("Clé"),
            QStringLiteral("Tempo"), QStringLiteral("Année-Copyright-Auteur"),
            QStringLiteral("Code-Copyright-Auteur"), QStringLiteral("Copyright-Auteur"),
            QStringLiteral("Année-Copyright-Traducteur"), QStringLiteral("Code-Traducteur"),
            QStringLiteral("Copyright-Traducteur") }));
    else
        lines.append(Row({ QStringLiteral("Numero-Base"), QStringLiteral("Titre-Chant"),
            QStringLiteral("Références"), QStringLiteral("Source"), QStringLiteral("Clé"),
            QStringLiteral("Tempo"), QStringLiteral("Année-Copyright-Auteur"),
            QStringLiteral("Copyright-Auteur"), QStringLiteral("Année-Copyright-Traducteur"),
            QStringLiteral("Copyright-Traducteur") }));
    const RecordArray<DataFile::Ocht> order(db);
    const RecordArray<DataFile::Cht> songs(db);
    AdminTexts admins(db);
    const qint64 count = db.Counts().SongCount;
    Loop loop(progress, count);
    // Stops at the smaller of the song count and the order file length. An order entry that names
    // no song of the song file is left out.
    for (qint64 i = 1; i <= count && i <= order.Count(); ++i) {
        loop.Step(i);
        const int number = order.At(i).Number;
        if (number < 1 || number > songs.Count())
            continue;
        const ChantRecord song = songs.At(number);
        const AdminTexts::Texts &author = admins.Of(song.CopyrightAdmin);
        const AdminTexts::Texts &translator = admins.Of(song.TranslationAdmin);
        // The detailed form keeps both titles in each language and the administrator codes. The
        // short form has one title line and the administrator names only.
        if (detail)
            lines.append(
                Row({ NumberText::Hashes(number), song.Titre1, song.Titre2, song.Titre1Trdn,
                    song.Titre2Trdn, song.Auteur1, song.Auteur2, song.References, song.Source,
                    song.Cle, song.Tempo, Year(song.CopyrightYear), author.code, author.lines.name,
                    Year(song.TranslationYear), translator.code, translator.lines.name }));
        else
            lines.append(Row({ NumberText::Hashes(number), TitleIndex::TitleLine(song),
                song.References, song.Source, song.Cle, song.Tempo, Year(song.CopyrightYear),
                author.lines.name, Year(song.TranslationYear), translator.lines.name }));
    }
    return lines;
}

QStringList Songbooks(Database &db, Progress &progress)
{
    QStringList lines { Row({ QStringLiteral("Numero-Base"), QStringLiteral("Reference-Chant"),
        QStringLiteral("Titre-Chant"), QStringLiteral("Nom-Recueil"),
        QStringLiteral("Editeur-Recueil"), QStringLiteral("Code-Copyright"),
        QStringLiteral("Nom-Copyright") }) };
    const RecordArray<DataFile::Crec> links(db);
    const RecordArray<DataFile::Rec> songbooks(db);
    const RecordArray<DataFile::Cht> songs(db);
    AdminTexts admins(db);
    Loop loop(progress, links.Count());
    for (qint64 j = 1; j <= links.Count(); ++j) {
        loop.Step(j);
        const ChantRecueilLink link = links.At(j);
        // Dead links, and links whose songbook or song number lies past the end of its file, are
        // left out.
        if (!link.IsLive() || link.Songbook > songbooks.Count() || link.Song > songs.Count())
            continue;
        const RecueilRecord songbook = songbooks.At(link.Songbook);
        const ChantRecord song = songs.At(link.Song);
        const AdminTexts::Texts &author = admins.Of(song.CopyrightAdmin);
        // The song reference joins the trimmed songbook abbreviation, a blank, and the song's
        // number in the songbook.
        lines.append(Row({ NumberText::Hashes(link.Song),
            Field(songbook.NomAbregeDuRecueil) + u' ' + NumberText::Plain(link.NumberInSongbook),
            TitleIndex::TitleLine(song), songbook.NomRecueil, songbook.NomEditeur, author.code,
            author.lines.name }));
    }
    return lines;
}

} // namespace

QString TextExport::EntryName(Kind kind)
{
    // Kind::Recueils, and any value outside the enumeration, reach the return after the switch;
    // FileName and Lines work the same way.
    switch (kind) {
    case Kind::Copyrights:
        return QStringLiteral("Copyrights");
    case Kind::Chants:
        return QStringLiteral("Chants");
    case Kind::ChantsDetail:
        return QStringLiteral("Chants (Détail)");
    case Kind::Recueils:
        break;
    }
    return QStringLiteral("Chants des recueils");
}

QString TextExport::FileName(Kind kind)
{
    switch (kind) {
    case Kind::Copyrights:
        return QStringLiteral("Copyrights.TXT");
    case Kind::Chants:
        return QStringLiteral("Chants.TXT");
    case Kind::ChantsDetail:
        return QStringLiteral("Chants en détail.TXT");
    case Kind::Recueils:
        break;
    }
    return QStringLiteral("Recueils.TXT");
}

QString TextExport::FilePath(const QString &folder, Kind kind)
{
    return QDir(folder).filePath(FileName(kind));
}

QStringList TextExport::Lines(Database &db, Kind kind, Progress &progress)
{
    switch (kind) {
    case Kind::Copyrights:
        return Copyrights(db, progress);
    case Kind::Chants:
        return Songs(db, false, progress);
    case Kind::ChantsDetail:
        return Songs(db, true, progress);
    case Kind::Recueils:
        break;
    }
    return Songbooks(db, progress);
}

TextExport::Result TextExport::Write(
    Database &db, Kind kind, const QString &folder, Progress &progress)
{
    // The progress is set busy and shown at 0 both before and after the work, so the window ends
    // idle whether or not the save worked.
    progress.SetBusy(true);
    progress.Show(0);
    Result result;
    result.path = FilePath(folder, kind);
    // All lines are built before the folder or file is touched, so reading the database never
    // leaves a half-written file.
    const QByteArray bytes = TextFile::JoinLines(Lines(db, kind, progress));
    // "Mes chants" removed since the start is made again.
    QDir().mkpath(folder);
    // A file that refuses writing (read-only, in use) is not replaced behind its back.
    SafeSave file(result.path);
    QString reason;
    // The chain stops at the first failing step and the reason is taken from SafeSave; an empty
    // reason leaves the result marked ok.
    if (!file.Open() || file.write(bytes) != bytes.size() || !file.Commit())
        reason = file.Reason();
    if (!reason.isEmpty()) {
        result.ok = false;
        // The path is shown with the platform's separators.
        result.message = QStringLiteral("Impossible d'écrire le fichier ")
            + QDir::toNativeSeparators(result.path) + QStringLiteral(" : ") + reason;
    }
    progress.Show(0);
    progress.SetBusy(false);
    return result;
}
