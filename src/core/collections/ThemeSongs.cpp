#include "collections/ThemeSongs.h"

#include "collections/ThemeMarks.h"
#include "collections/Themes.h"
#include "records/Database.h"
#include "records/RecordBytes.h"
#include "util/NumberText.h"
#include "util/RowOrder.h"

#include <algorithm>

QString ThemeSongRow::TitleRowText() const
{
    return titleLine + u'\t' + NumberText::Hashes(song);
}

QString ThemeSongRow::KeyRowText() const
{
    return key + u'\t' + TitleRowText();
}

QString SongThemeRow::RowText() const
{
    return name + u'\t' + (marked ? QStringLiteral("X") : QString());
}

std::vector<ThemeSongRow> ThemeSongs::Rows(Database &db, int theme)
{
    std::vector<ThemeSongRow> rows;
    const ThemeMarks marks(db, theme);
    for (int song = 1; song <= marks.SongCount() && int(rows.size()) < kMaxRows; ++song) {
        if (!marks.Has(song))
            continue;
        ThemeSongRow row;
        row.song = qint16(song);
        if (const auto record = db.ReadSong(song))
            row.key = record->Cle;
        row.titleLine = RecordBytes::RightTrimmed(db.ReadTitleLine(song));
        rows.push_back(row);
    }
    return rows;
}

std::vector<SongThemeRow> ThemeSongs::ThemesOf(Database &db, int song)
{
    std::vector<SongThemeRow> rows;
    for (const ThemeRow &theme : Themes::All(db)) {
        const ThemeMarks marks(db, theme.theme);
        rows.push_back({ theme.theme, theme.name, marks.Has(song) });
    }
    return rows;
}

std::vector<ThemeSongRow> ThemeSongs::Chosen(
    const std::vector<ThemeSongRow> &rows, const QList<int> &songs)
{
    std::vector<ThemeSongRow> chosen;
    for (const ThemeSongRow &row : rows) {
        if (songs.contains(row.song))
            chosen.push_back(row);
    }
    return chosen;
}

std::vector<ThemeSongRow> ThemeSongs::ByTitle(std::vector<ThemeSongRow> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const ThemeSongRow &a, const ThemeSongRow &b) {
        return RowOrder::Less(a.titleLine, b.titleLine);
    });
    return rows;
}
