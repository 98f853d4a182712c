#include "songs/SongEntry.h"

#include "app/App.h"
#include "songs/SongLookup.h"

#include <QAbstractButton>
#include <QLineEdit>

int SongEntry::Read(App &app, QLineEdit *box, CountStyle style)
{
    const SongEntryResult result
        = SongLookup::ReadSongEntry(app.session.database, box->text(), style);
    if (result.rewrittenEntry)
        box->setText(*result.rewrittenEntry);
    if (!result.message.isEmpty())
        app.prompter().Error(result.message);
    if (result.song == 0)
        box->setFocus();
    return result.song;
}

bool SongEntry::MayStartEdit(App &app, QLineEdit *box)
{
    if (!app.session.shared.IsEditing())
        return true;
    app.prompter().Error(
        QStringLiteral("Impossible de modifier ou d'ajouter un chant : Fermez certaines fenêtres"));
    box->setFocus();
    return false;
}

void SongEntry::OpenContextSong(App &app, QLineEdit *box, QAbstractButton *open)
{
    SharedState &shared = app.session.shared;
    if ((shared.ContextSongNumber != 0 || !shared.ContextReference.isEmpty())
        && open->isEnabled()) {
        box->setText(shared.ContextSongNumber != 0 ? QString::number(shared.ContextSongNumber)
                                                   : shared.ContextReference);
        open->click();
    }
    shared.ContextReference.clear();
    shared.ContextSongNumber = 0;
}
