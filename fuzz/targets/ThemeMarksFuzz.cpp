/*
 * Writes the songs, titles, themes and two theme mark files from five parts, then lists the
 * themes, reads, searches and changes the marks of themes 0 to 3 and -1, and clears theme 2's
 * marks.
 */
#include "ThemeMarksFuzz.h"

#include "FuzzDrive.h"
#include "FuzzInput.h"

#include "collections/ThemeMarks.h"
#include "collections/ThemeSearch.h"
#include "collections/ThemeSongs.h"
#include "collections/Themes.h"
#include "session/Session.h"

namespace {

// The order of the parts; the seed's fourth part is LTM1 and its fifth LTM2.
const QStringList kFiles { QStringLiteral("KVL-CHT"), QStringLiteral("KVL-TIT"),
    QStringLiteral("KVL-THM"), QStringLiteral("LTM1"), QStringLiteral("LTM2") };

void UseTheme(Database &db, int theme)
{
    ThemeSongs::Rows(db, theme);
    ThemeSearch::Run(db, theme, QStringLiteral("*E*"), Progress::None(),
        [](int, const QString &) { return true; });
    ThemeMarks marks(db, theme);
    // Reads marks from song 0 to one past the count, never beyond song 63.
    for (int song = 0; song <= marks.SongCount() + 1 && song < 64; ++song)
        marks.Has(song);
    // Toggles song 1, then marks the last song and the one just past it.
    marks.Set(1, !marks.Has(1));
    marks.Set(marks.SongCount(), true);
    marks.Set(marks.SongCount() + 1, true);
}

} // namespace

int ThemeMarksFuzz::FuzzOne(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    const FuzzDrive &drive = FuzzDrive::Reset();
    drive.WriteDataFiles(input, kFiles);
    const auto session = drive.Open();
    Database &db = session->database;
    Themes::All(db);
    for (int theme : { 0, 1, 2, 3, -1 })
        UseTheme(db, theme);
    ThemeSongs::ThemesOf(db, 1);
    ThemeMarks(db, 2).Clear();
    return 0;
}

QList<QByteArray> ThemeMarksFuzz::Seeds(const QString &demoDrive)
{
    const QByteArray songs
        = FuzzDrive::DemoParts(demoDrive, { QStringLiteral("KVL-CHT"), QStringLiteral("KVL-TIT") });
    const QByteArray themes = "NOEL                          "
                              "PAQUES                        ";
    const QByteArray marks = "ONNONNNNNO";
    // The seed's themes are two fixed-width names, LTM1 a string of O and N marks, LTM2 a single
    // mark.
    return { songs + FuzzInput::Part(themes) + FuzzInput::Part(marks) + FuzzInput::Part("N") };
}
