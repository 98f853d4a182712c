#pragma once

#include "search/LinePostings.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class ExtractPattern;
class QFile;

// The concordance file held in memory with an index of the words of its lines, so that a
// search tries only the lines that hold every plain run of the extract instead of reading
// every line of the file. The index only ever narrows the lines to try: a line it offers is
// still matched against the whole extract, wildcards included, so a search gives exactly the
// rows of a reading from top to bottom.
//
// The file is outside input: a header ("$$" + number) that is not a number, or a number no
// song can have (0, or above 32,767), starts a section that gives no rows, and so do lines
// before the first header; binary bytes, any line ends and a last line without one are read
// as they come.
//
// The file is mapped, not copied, and kept open while the index lives: whoever rewrites it
// drops the index first (a mapped file cannot be replaced on every system).
class ConcordanceIndex
{
public:
    struct Section
    {
        int song = 0; // 1..32,767; whether the database has it is checked when searching
        quint32 header = 0; // how many headers the file holds up to this one (progress)
        quint32 firstLine = 0;
        quint32 endLine = 0;
    };
    // One bit per line, in file order.
    using LineSet = std::vector<quint64>;

    explicit ConcordanceIndex(QByteArray bytes);
    ~ConcordanceIndex();
    // The file mapped (read where it cannot be mapped); nullptr when it cannot be read.
    static std::unique_ptr<ConcordanceIndex> Open(const QString &path);

    // Files of 4 GiB or more are beyond any concordance (32,767 songs) and are not indexed.
    static constexpr qint64 kMaxFileSize = 0xFFFFFFFFll;

    qint64 FileSize() const { return m_size; }
    quint32 HeaderCount() const { return m_headers; }
    const std::vector<Section> &Sections() const { return m_sections; }
    quint32 LineCount() const { return quint32(m_lineBegin.size()); }
    quint32 SectionOf(quint32 line) const;
    // The line as stored, without its line end.
    QByteArrayView Line(quint32 line) const;

    // The lines that may match the pattern; nothing when it has too few plain characters to
    // leave out many lines (every line is then tried).
    std::optional<LineSet> Candidates(const ExtractPattern &pattern) const;

private:
    struct Run
    {
        qint64 postings = 0;
        std::vector<quint32> words;
    };

    ConcordanceIndex(std::unique_ptr<QFile> file, const uchar *mapped, qint64 size);

    void Read();
    void ReadHeader(QByteArrayView line, bool &inSection);
    // Indexes the words of the line starting at p; returns the first byte after its end.
    const uchar *ReadLine(const uchar *p, const uchar *end);
    // The id of the word of n bytes (as stored) at word.
    quint32 WordId(const uchar *word, size_t n);
    struct Slot;
    // The same, the 8 bytes after the word readable; at is where the word is in the file.
    quint32 WordId(const uchar *word, size_t n, quint64 hash, quint64 head, quint32 at);
    quint32 AddWord(const uchar *word, size_t n, quint64 hash, Slot slot, size_t free, quint32 at);
    void AppendFolded(const uchar *word, size_t n);
    void GrowTable();
    void EndReading();
    // Nothing when no line can hold the run (a character outside the code page or a line end).
    std::optional<Run> WordsContaining(const QString &run) const;
    void AddLines(const Run &run, LineSet &lines) const;

    // A word of the table: its first 8 bytes and a part of its hash with its length tell most
    // words apart without reading them.
    struct Slot
    {
        quint64 head = 0;
        quint32 tag = 0;
        quint32 id = 0; // word id + 1, 0 for a free slot
    };

    std::unique_ptr<QFile> m_file; // mapped
    QByteArray m_bytes; // read
    const uchar *m_data = nullptr;
    qint64 m_size = 0;
    std::vector<quint32> m_lineBegin;
    std::vector<Section> m_sections;
    quint32 m_headers = 0;

    // The distinct words of the lines as stored, folded as the search folds, each ended by
    // "\n" (two words may fold alike), and their lines.
    QByteArray m_words;
    std::vector<quint32> m_wordBegin;
    LinePostings m_postings;
    // While reading: the words' table, and where each word is first stored in the file.
    struct Stored
    {
        quint32 begin = 0;
        quint32 length = 0;
    };
    std::vector<Slot> m_table;
    std::vector<quint64> m_wordHash;
    std::vector<Stored> m_stored;
};
