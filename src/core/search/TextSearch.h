#pragma once

#include <QString>

#include <filesystem>
#include <memory>
#include <vector>

class ConcordanceIndex;
class Database;
class Progress;

// One row of the search by words of the lyrics.
struct TextSearchRow
{
    qint16 song = 0;
    QString title; // display title
    QString author; // Auteur1
    QString line; // the first line of the section that matches, as the concordance holds it

    // The grid's row: number, title, author, line, separated by tabs.
    QString GridText() const;
};

// The search by words of the lyrics over the concordance: for each section, in file order, the
// first line that holds the extract (MatchesExtract), until 400 rows. A header naming no song
// of the database gives no row; a song with two sections gets a row for each that matches. A
// missing or empty concordance gives no rows (it is never rebuilt from here).
//
// The file is read and indexed at the first search and kept, with its size and modification
// time; a later search reads it again only when another size or time says it changed. One
// TextSearch belongs to the session's open database.
class TextSearch
{
public:
    static constexpr int kMaxRows = 400;

    TextSearch();
    ~TextSearch();

    // Rows in file order; the progress ends at the share of the headers read (at most 100).
    std::vector<TextSearchRow> Search(Database &db, const QString &extract, Progress &progress);
    // The rows as the grid shows them: sorted on the title (RowOrder), equal titles in file
    // order.
    static void SortByTitle(std::vector<TextSearchRow> &rows);
    // Drops what was read (another folder is opened, the file was rewritten).
    void Forget();

    // The concordance in memory after the last search (nullptr when none was read).
    const ConcordanceIndex *Index() const { return m_index.get(); }

private:
    struct Stamp
    {
        QString path;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const Stamp &) const = default;
    };

    const ConcordanceIndex *Current(Database &db);

    std::unique_ptr<ConcordanceIndex> m_index;
    Stamp m_stamp;
};
