// The song windows at 32,767 songs: what the viewer reads for one song, and what the song
// manager writes on saving and rebuilds on leaving.

#include "BenchCase.h"
#include "indexes/TitleIndex.h"
#include "session/Session.h"
#include "songs/SongSaver.h"
#include "songs/SongView.h"

#include <cstdio>

namespace {

int Middle(const Session &s)
{
    return s.database.Counts().SongCount / 2;
}

int ComposeView(Session &s)
{
    return SongView::Compose(s.database, Middle(s)) ? 1 : 0;
}

int SaveUnchanged(Session &s)
{
    const auto edit = SongSaver::Modify(s.database, Middle(s));
    return edit && SongSaver::Save(s.database, *edit, edit->boxes) ? 1 : 0;
}

// A new key and title start, saved, then the two order rebuilds the window runs when it is left.
int SaveAndLeave(Session &s)
{
    auto edit = SongSaver::Modify(s.database, Middle(s));
    if (!edit)
        return 0;
    SongBoxes boxes = edit->boxes;
    boxes.Titre1 = boxes.Titre1.startsWith(u'A') ? QStringLiteral("Z") + boxes.Titre1
                                                 : QStringLiteral("A") + boxes.Titre1;
    boxes.Cle = boxes.Cle == QStringLiteral("Do") ? QStringLiteral("Ré") : QStringLiteral("Do");
    const auto changes = SongSaver::Save(s.database, *edit, boxes);
    if (!changes) {
        std::fprintf(stderr, "save failed\n");
        return 0;
    }
    TitleIndex::RebuildKeyOrder(s.database, changes->keyChanged);
    TitleIndex::RebuildTitleOrder(s.database, changes->titleStartChanged);
    return s.database.Counts().SongCount;
}

const BenchCase kView(
    QStringLiteral("viewer: one song's labels, lyrics and songbooks"), 310, {}, ComposeView);
const BenchCase kSave(QStringLiteral("manager: save one song unchanged"), 320, {}, SaveUnchanged);
const BenchCase kLeave(QStringLiteral("manager: save a new key and title, rebuild both orders"),
    330, nullptr, SaveAndLeave, 3);

} // namespace
