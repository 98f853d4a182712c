#pragma once

#include <QString>
#include <vector>

class Database;

// A theme as the theme grids show it: its number (the record number in KVL-THM) and its name
// with the trailing blanks removed.
struct ThemeRow
{
    int theme = 0;
    QString name;
};

// The theme names of KVL-THM: listed, added, renamed. Themes are never deleted; a theme keeps
// its number for ever. Each change writes the one 30-byte record of that theme.
class Themes
{
public:
    static constexpr int kNameWidth = 30;

    enum class Outcome { Done, EmptyName, NoTheme, Full, CannotWrite };
    struct Result
    {
        Outcome outcome = Outcome::Done;
        int theme = 0;
        // What to tell the user (empty when done).
        QString message;
        bool Ok() const { return outcome == Outcome::Done; }
    };

    // Every theme in record order.
    static std::vector<ThemeRow> All(Database &db);
    // The name of theme n, right-trimmed; empty outside 1..ThemeCount.
    static QString Name(Database &db, int theme);
    static bool Exists(const Database &db, int theme);

    // Writes the name (as given, cut to 30 characters) into theme n: n = ThemeCount + 1 adds a
    // theme, 1..ThemeCount renames one. A name empty once right-trimmed writes nothing.
    static Result Save(Database &db, int theme, const QString &name);
    static Result Add(Database &db, const QString &name);
    static Result Rename(Database &db, int theme, const QString &name);

    // "Thème T inexistant." with T as given.
    static QString MissingThemeMessage(const QString &given);
    static QString EmptyNameMessage();
    static QString FullMessage();
};
