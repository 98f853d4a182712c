#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class Database;
class RecordFile;

// The marks of one theme for the time of one operation: the theme's file (LTM<n>.<code>) is
// opened (created, then extended with "N" up to SongCount), read in one read, changed bytes are
// written in place, and the file is closed when this goes. Byte j is "O" when song j belongs
// to the theme; any other byte leaves it out. Bytes after SongCount are never read nor changed.
// Themes outside 1..ThemeCount have no marks file: nothing is created for them.
class ThemeMarks
{
public:
    ThemeMarks(Database &db, int theme);
    ~ThemeMarks();
    ThemeMarks(const ThemeMarks &) = delete;
    ThemeMarks &operator=(const ThemeMarks &) = delete;

    // Whether the theme exists (it may still have no readable file: no song is in it then).
    bool IsTheme() const { return m_theme != 0; }
    int Theme() const { return m_theme; }
    int SongCount() const { return m_songCount; }
    bool Has(int song) const;

    // Marks song in or out of the theme, writing its byte when it changes. False when the byte
    // cannot be written (the file is read-only, or a folder bears its name); see Failure.
    bool Set(int song, bool in);
    // Takes every song out: each byte 1..SongCount that is not "N" becomes "N".
    bool Clear();
    // "Impossible d'écrire le fichier " and the marks file.
    QString Failure() const;

    static QString WriteFailure(const QString &path);

private:
    std::unique_ptr<RecordFile> m_file;
    QByteArray m_bytes;
    int m_theme = 0;
    int m_songCount = 0;
    QString m_path;
};
