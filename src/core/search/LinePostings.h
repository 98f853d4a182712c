#pragma once

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

// The lines each word of a text is on, in line order, kept small: a line is stored as its
// distance from the word's previous line, seven bits a byte (most take one), in chunks of one
// growing store, each chunk twice the word's last one. A whole concordance then needs a few
// bytes a line instead of four bytes a word, and memory the program must first touch is what
// opening a large file costs most.
class LinePostings
{
public:
    explicit LinePostings(size_t expectedBytes);

    // A new word without lines; its id.
    quint32 AddWord();
    quint32 WordCount() const { return quint32(m_words.size()); }
    // Lines come in ascending order; the word's last line again adds nothing.
    void Add(quint32 word, quint32 line);
    quint32 Count(quint32 word) const { return m_words[word].count; }
    // Calls f(line) for each line of the word, in ascending order.
    template <typename F> void ForEach(quint32 word, F f) const;

private:
    struct Word
    {
        quint64 first = 0; // the first chunk
        quint64 write = 0; // the next byte to write
        quint64 end = 0; // the end of the current chunk's lines (its link follows)
        quint32 last = 0; // the last line + 1, 0 before the first
        quint32 count = 0;
        quint32 level = 0; // the current chunk's size class
    };
    struct Free
    {
        void operator()(uchar *p) const { std::free(p); }
    };

    static constexpr quint32 kLink = 8;
    static constexpr quint32 kMaxCode = 5; // the bytes of the largest distance
    static quint32 ChunkSize(quint32 level) { return 32u << std::min(level, 7u); }
    void NextChunk(Word &word);
    quint64 Allocate(quint32 bytes);

    std::vector<Word> m_words;
    std::unique_ptr<uchar[], Free> m_store;
    size_t m_capacity = 0;
    size_t m_used = 0;
};

inline void LinePostings::Add(quint32 word, quint32 line)
{
    Word &w = m_words[word];
    if (w.last == line + 1)
        return;
    if (w.count == 0 || w.end - w.write < kMaxCode)
        NextChunk(w);
    quint32 distance = line + 1 - w.last;
    w.last = line + 1;
    ++w.count;
    uchar *p = m_store.get() + w.write;
    for (; distance >= 0x80; distance >>= 7)
        *p++ = uchar(distance | 0x80);
    *p++ = uchar(distance);
    w.write = quint64(p - m_store.get());
}

template <typename F> void LinePostings::ForEach(quint32 word, F f) const
{
    const Word &w = m_words[word];
    if (w.count == 0)
        return;
    const uchar *store = m_store.get();
    quint32 level = 0;
    quint64 at = w.first;
    quint64 end = at + ChunkSize(level) - kLink;
    quint32 line = 0;
    while (at != w.write) {
        // A chunk ends where its lines end, or at its padding (no distance starts with 0).
        if (at == end || store[at] == 0) {
            std::memcpy(&at, store + end, kLink);
            end = at + ChunkSize(++level) - kLink;
            continue;
        }
        quint32 distance = 0;
        for (int shift = 0;; shift += 7) {
            const uchar b = store[at++];
            distance |= quint32(b & 0x7F) << shift;
            if (b < 0x80)
                break;
        }
        line += distance;
        f(line - 1);
    }
}
