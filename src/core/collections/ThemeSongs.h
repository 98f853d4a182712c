#pragma once

#include <QList>
#include <QString>
#include <vector>

class Database;

// One song of a theme as its lists show it.
struct ThemeSongRow
{
    qint16 song = 0;
    QString key; // right-trimmed
    QString titleLine; // right-trimmed

    // The title line, a tab and the song number.
    QString TitleRowText() const;
    // The key, a tab, the title line, a tab and the song number: a personal list line.
    QString KeyRowText() const;
};

// One theme as the themes of a song show it: "X" when the song is in it.
struct SongThemeRow
{
    int theme = 0;
    QString name;
    bool marked = false;

    QString RowText() const;
};

// What the theme windows list: the songs of a theme, the themes of a song.
class ThemeSongs
{
public:
    // The lists of a theme show its first 250 songs.
    static constexpr int kMaxRows = 250;

    // The first 250 songs of the theme, in song order; none for a theme outside 1..ThemeCount.
    static std::vector<ThemeSongRow> Rows(Database &db, int theme);
    // Every theme in theme order, each marked when the song belongs to it. Opens (so creates or
    // extends) the marks file of every theme.
    static std::vector<SongThemeRow> ThemesOf(Database &db, int song);
    // The rows in the order of the song grids on their title (equal titles in song order).
    static std::vector<ThemeSongRow> ByTitle(std::vector<ThemeSongRow> rows);
    // The rows whose song is among songs, in row order.
    static std::vector<ThemeSongRow> Chosen(
        const std::vector<ThemeSongRow> &rows, const QList<int> &songs);
};
