#include "app/PersonalListAdder.h"

#include "app/App.h"
#include "songs/SongTexts.h"
#include "util/TextFile.h"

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
            const QString key = session.database.ReadSong(song).value_or(ChantRecord()).Cle;
            const QString path = session.folders.DataFile(QStringLiteral("KVL-REUN"));
            QStringList lines = TextFile::ReadLines(path).value_or(QStringList());
            lines.append(key + u'\t' + row);
            if (!TextFile::WriteLines(path, lines))
                app.prompter().Error(
                    QStringLiteral("Impossible d'enregistrer la liste personnalisée."));
        }
    }
    emit app.personalListChanged();
}
