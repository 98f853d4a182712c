// Themes at 32,767 songs: 200 themes, a third of the songs marked in each. The themes are
// written into the benchmark's drive the first time.

#include "BenchCase.h"
#include "collections/ThemeSearch.h"
#include "collections/ThemeSongs.h"
#include "collections/Themes.h"
#include "session/Session.h"
#include "util/Progress.h"
#include "util/TextFile.h"

#include <QFileInfo>

namespace {

constexpr int kThemes = 200;

void EnsureThemes(Session &s)
{
    Database &db = s.database;
    if (db.Counts().ThemeCount >= kThemes)
        return;
    const int songs = db.Counts().SongCount;
    for (int t = db.Counts().ThemeCount + 1; t <= kThemes; ++t) {
        Themes::Add(db, QStringLiteral("THÈME %1").arg(t));
        QByteArray marks(songs, 'N');
        for (int song = 1; song <= songs; ++song) {
            if ((song + t) % 3 == 0)
                marks[song - 1] = 'O';
        }
        TextFile::WriteBytes(s.folders.DataFolderFile(db.ThemeMarksName(t)), marks);
    }
}

int ThemeRows(Session &s)
{
    return int(ThemeSongs::Rows(s.database, kThemes / 2).size());
}

int ThemesOfASong(Session &s)
{
    return int(ThemeSongs::ThemesOf(s.database, s.database.Counts().SongCount / 2).size());
}

int SearchMatchingNothing(Session &s)
{
    int proposed = 0;
    ThemeSearch::Run(s.database, kThemes / 2, QStringLiteral("introuvable zz"), Progress::None(),
        [&](int, const QString &) { return ++proposed, true; });
    return s.database.Counts().SongCount + proposed;
}

const BenchCase kRows(QStringLiteral("a theme's song rows (first 250 of a third of the songs)"),
    750, EnsureThemes, ThemeRows, 9);
const BenchCase kThemesOf(
    QStringLiteral("the themes of a song (200 marks files)"), 760, EnsureThemes, ThemesOfASong, 9);
const BenchCase kSearch(
    QStringLiteral("theme search matching nothing"), 770, EnsureThemes, SearchMatchingNothing, 9);

} // namespace
