#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class Folders;

// The demo database: French hymns and carols whose texts are in the public domain, kept in a
// readable source file, written as a complete publisher database (general record, copyright
// administrators with a chain, songs, their text store, three songbooks and their links).
// Synthetic songs can be added for work at scale; they are deterministic.
class DemoDatabase
{
public:
    struct Song
    {
        QString Titre1, Titre2, Titre1Trdn, Titre2Trdn, Auteur1, Auteur2, References, Source, Cle,
            Tempo;
        QStringList songbookReferences; // "CHF 12"
        QStringList copyrightBlock; // lines starting with "©", or empty
        QStringList lyrics;
    };

    // What becomes of a database that already holds songs: left as it is (the writing is
    // refused), or replaced whole.
    enum class Existing { Refuse, Replace };

    // Reads the hymn source file; empty with error set when it cannot be read or parsed.
    static std::vector<Song> ReadSongs(const QString &path, QString *error);
    // Writes every data file into the data folder of the folders' code (created when missing),
    // after emptying that folder and the text folder: records and lyrics of another database
    // must not mix with the demo's. A folder holding songs is refused ("La base RVX contient
    // déjà des chants.", nothing changed) unless existing is Replace.
    static bool Write(const Folders &folders, const std::vector<Song> &songs, int syntheticSongs,
        Existing existing, QString *error);
    // Reads the hymn source file of the build and writes the database from it.
    static bool WriteFromSource(
        const Folders &folders, int syntheticSongs, Existing existing, QString *error);
    static QString DefaultSourcePath();

    // The publisher's update medium of the demo database (made with the same number of synthetic
    // songs) under root, in OREUN/KORVELIN.<code>: a corrected key (song 1) and title (song 3),
    // the new songs of the update source file with their lyrics, the new songbook "Hymnes
    // latines" and its links. The medium folder, or empty with error set.
    static QString WriteUpdateMedium(
        const QString &root, const QString &code, int syntheticSongs, QString *error);
    static QString UpdateSourcePath();
};
