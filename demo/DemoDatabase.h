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

    // Reads the hymn source file; empty with error set when it cannot be read or parsed.
    static std::vector<Song> ReadSongs(const QString &path, QString *error);
    // Writes every data file into the data folder of the folders' code (created when missing).
    static bool Write(
        const Folders &folders, const std::vector<Song> &songs, int syntheticSongs, QString *error);
    // Reads the hymn source file of the build and writes the database from it.
    static bool WriteFromSource(const Folders &folders, int syntheticSongs, QString *error);
    static QString DefaultSourcePath();
};
