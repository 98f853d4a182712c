#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Database;

// One row of the viewer's songbook grid: a songbook in use that holds the song.
struct SongbookRow
{
    QString abbreviation; // NomAbregeDuRecueil, right-trimmed
    QString name; // NomRecueil
    QString publisher; // NomEditeur
    QString number; // NumberInSongbook as "####": nothing for 0

    // The grid row as the fields are stored (blank-padded to their widths), cells split by tabs.
    QString RowText() const;
    // The reference that names the song through this row ("CHR 12"), for the number box.
    QString Reference() const;
};

// Everything the song viewer shows about one song, as data.
struct SongViewContent
{
    int song = 0;
    // The large title labels show the translated titles when the song has one, else the
    // original titles; the small ones then show the original titles, else nothing.
    QString TitreT1;
    QString TitreT2;
    QString Titre1;
    QString Titre2;
    QString References;
    QString Source;
    QString Auteur1;
    QString Auteur2;
    QString Cle;
    QString Tempo;
    // "© " + the holder line, the address line, and the translation line when there is one.
    QStringList copyright;
    std::vector<SongbookRow> songbooks;
    QStringList lyrics;
};

// Composes the song viewer's content from the song record, its administrators, its lyrics
// file and the songbook links.
class SongView
{
public:
    static constexpr int kAbbreviationWidth = 8;
    static constexpr int kNameWidth = 35;
    static constexpr int kPublisherWidth = 20;

    // Nothing when song is outside 1..SongCount.
    static std::optional<SongViewContent> Compose(Database &db, int song);
    // The in-use songbooks holding the song, in link record order.
    static std::vector<SongbookRow> SongbookRows(Database &db, int song);
    static bool HasTranslatedTitle(const QString &titre1Trdn, const QString &titre2Trdn);
};
