// Commands on one song: what the song viewer shows of it.

#include "CliCommand.h"
#include "records/RecordBytes.h"
#include "session/Session.h"
#include "songs/SongLookup.h"
#include "songs/SongView.h"

namespace {

// The songbook row with each cell right-trimmed, cells still split by tabs.
QString TrimmedRow(const SongbookRow &row)
{
    QStringList cells = row.RowText().split(u'\t');
    for (QString &cell : cells)
        cell = RecordBytes::RightTrimmed(cell);
    return cells.join(u'\t');
}

// One "Name=value" line per label, in the viewer's order, then one "Texte=" line per lyrics line.
int Show(CliContext &c)
{
    if (c.args.isEmpty()) {
        c.Err(QStringLiteral("usage: show ENTRY"));
        return 64;
    }
    Database &db = c.session.database;
    const SongEntryResult entry = SongLookup::ReadSongEntry(db, c.args[0], CountStyle::Plain);
    const std::optional<SongViewContent> view = SongView::Compose(db, entry.song);
    if (!view) {
        c.Err(entry.message);
        return 1;
    }
    const std::pair<const char *, const QString *> labels[] = {
        { "TitreT1", &view->TitreT1 },
        { "TitreT2", &view->TitreT2 },
        { "Titre1", &view->Titre1 },
        { "Titre2", &view->Titre2 },
        { "References", &view->References },
        { "Source", &view->Source },
        { "Auteur1", &view->Auteur1 },
        { "Auteur2", &view->Auteur2 },
        { "Cle", &view->Cle },
        { "Tempo", &view->Tempo },
    };
    c.Out(QStringLiteral("Chant=%1").arg(view->song));
    for (const auto &[name, value] : labels)
        c.Out(QString::fromLatin1(name) + u'=' + *value);
    for (const QString &line : view->copyright)
        c.Out(QStringLiteral("CopyRight=") + line);
    for (const SongbookRow &row : view->songbooks)
        c.Out(QStringLiteral("Recueil=") + TrimmedRow(row));
    for (const QString &line : view->lyrics)
        c.Out(QStringLiteral("Texte=") + line);
    return 0;
}

const CliCommand kShow("show", "show ENTRY (a song number or a songbook reference)", Show);

} // namespace
