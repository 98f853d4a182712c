/*
 * Writes the personal list out as text. Text keeps only the rows whose number names a database
 * song and appends the SongBlock of each. It then joins all the lines with TextFile::JoinLines.
 * Write wraps that in the busy state and replaces the file in one write.
 */
#include "lists/ListTransfer.h"

#include "lyrics/LyricsReader.h"
#include "records/Database.h"
#include "records/RecordBytes.h"
#include "songs/SongTexts.h"
#include "util/NumberText.h"
#include "util/Progress.h"
#include "util/TextFile.h"

#include <QDir>

namespace {

// The field is right-trimmed first. A blank field adds no line at all, not even its label.
void AddWhenSet(QStringList &lines, const QString &label, const QString &field)
{
    const QString text = RecordBytes::RightTrimmed(field);
    if (!text.isEmpty())
        lines.append(label + text);
}

// Removes only leading spaces; tabs and trailing text are kept.
QString WithoutLeadingBlanks(const QString &line)
{
    qsizetype start = 0;
    while (start < line.size() && line[start] == u' ')
        ++start;
    return line.sliced(start);
}

} // namespace

QString ListTransfer::DialogTitle()
{
    return QStringLiteral("Transfert des chants de la liste personnalisée sous format texte");
}

QString ListTransfer::CannotWriteMessage(const QString &path)
{
    return QStringLiteral("Impossible d'écrire le fichier ") + QDir::toNativeSeparators(path);
}

QStringList ListTransfer::SongBlock(Database &db, int song)
{
    const std::optional<ChantRecord> record = db.ReadSong(song);
    // A song that cannot be read gives no lines, so Text leaves it out without a trace.
    if (!record)
        return {};
    QStringList lines;
    // The translated titles come first, then the original ones. Each title that is not blank goes
    // on its own line.
    for (const QString &title :
        { record->Titre1Trdn, record->Titre2Trdn, record->Titre1, record->Titre2 })
        AddWhenSet(lines, {}, title);
    AddWhenSet(lines, QStringLiteral("Auteur : "), record->Auteur1);
    AddWhenSet(lines, QStringLiteral("Auteur(2) : "), record->Auteur2);
    AddWhenSet(lines, QStringLiteral("Clé : "), record->Cle);
    AddWhenSet(lines, QStringLiteral("Tempo : "), record->Tempo);
    AddWhenSet(lines, QStringLiteral("Références : "), record->References);
    AddWhenSet(lines, QStringLiteral("Source : "), record->Source);
    lines.append(QString());
    const SongLyrics lyrics = LyricsReader::ReadSongLyrics(db, *record);
    for (const QString &line : lyrics.lines)
        lines.append(WithoutLeadingBlanks(line));
    lines.append(QString());
    lines.append({ lyrics.copyright.L1, lyrics.copyright.L2, lyrics.copyright.L3 });
    lines.append(QStringLiteral("Chant N° ") + NumberText::Plain(song));
    lines.append(SongTexts::SongbookReferencesText(db, song));
    // Two empty lines separate this block from the next song's block.
    lines.append({ QString(), QString() });
    return lines;
}

QByteArray ListTransfer::Text(Database &db, const PersonalListRows &rows)
{
    QStringList lines;
    const int songCount = db.Counts().SongCount;
    for (const PersonalListRow &row : rows) {
        // Song returns 0 for a free row or a number outside 1..songCount, so that row adds
        // nothing.
        if (const int song = row.Song(songCount))
            lines.append(SongBlock(db, song));
    }
    return TextFile::JoinLines(lines);
}

bool ListTransfer::Write(
    Database &db, const PersonalListRows &rows, const QString &path, Progress &progress)
{
    // Nothing returns between SetBusy(true) and SetBusy(false), so the busy state is always
    // cleared.
    progress.SetBusy(true);
    const QByteArray text = Text(db, rows);
    const bool written = TextFile::WriteBytes(path, text);
    progress.SetBusy(false);
    return written;
}
