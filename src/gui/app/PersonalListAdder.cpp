#include "app/PersonalListAdder.h"

#include "app/App.h"
#include "lists/PersonalListFile.h"
#include "songs/SongTexts.h"

void PersonalListAdder::AddToPersonalList(App &app)
{
    Session &session = app.session;
    const qint16 song = session.shared.ContextSongNumber;
    if (song != 0) {
        const QString row = SongTexts::TitleRowText(session.database, song);
        const QString caption
            = QStringLiteral("Liste personnalisée [") + session.listSettings.ListTitle + u']';
        const PromptAnswer answer = app.prompter().Ask(
            QStringLiteral("Ajouter\r\n") + row, PromptButtons::YesNoCancel, 1, caption);
        if (answer == PromptAnswer::Yes && !row.isEmpty()) {
            const FileResult appended
                = PersonalListFile::Append(PersonalListFile::PathIn(session.folders),
                    { PersonalListRow::OfSong(session.database, song) });
            if (!appended.Ok())
                app.prompter().Error(appended.Message());
        }
    }
    emit app.personalListChanged();
}
