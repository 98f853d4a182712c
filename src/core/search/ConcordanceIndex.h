#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class ExtractPattern;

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

    // Files of 4 GiB or more are beyond any concordance (32,767 songs) and are not indexed.
    static constexpr qint64 kMaxFileSize = 0xFFFFFFFFll;

    qint64 FileSize() const { return m_bytes.size(); }
    quint32 HeaderCount() const { return m_headers; }
    const std::vector<Section> &Sections() const { return m_sections; }
    quint32 LineCount() const { return quint32(m_lineSection.size()); }
    quint32 SectionOf(quint32 line) const { return m_lineSection[line]; }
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

    void Read();
    void ReadHeader(QByteArrayView line, bool &inSection);
    // Indexes the words of the line starting at p; returns the first byte after its end.
    const uchar *ReadLine(const uchar *p, const uchar *end);
    void EndWord(quint32 line);
    quint32 WordId(quint64 hash);
    void GrowTable();
    void BuildPostings();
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
    static Slot SlotOf(const std::string &word, quint64 hash);

    QByteArray m_bytes;
    std::vector<quint32> m_lineBegin;
    std::vector<quint32> m_lineSection;
    std::vector<Section> m_sections;
    quint32 m_headers = 0;

    // The distinct words of the lines, folded as the search folds, each ended by "\n"; the
    // word being read.
    QByteArray m_words;
    std::vector<quint32> m_wordBegin;
    std::string m_word;
    // While reading: the words' table, each word's last line and the words met line by line.
    std::vector<Slot> m_table;
    std::vector<quint64> m_wordHash;
    std::vector<quint32> m_lastLine;
    std::vector<quint32> m_pairWord;
    std::vector<quint32> m_linePairs; // first pair of each line
    // Then: the lines of word w are m_postings[m_postingBegin[w] .. m_postingBegin[w + 1]).
    std::vector<quint32> m_postingBegin;
    std::unique_ptr<quint32[]> m_postings;
};
