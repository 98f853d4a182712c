/*
 * Manages the postings store: one malloc'd block grown with realloc, from which each word takes
 * chunks as its lines need room. Words keep offsets rather than pointers, so a move of the block
 * during growth leaves them valid.
 */
#include "search/LinePostings.h"

#include <cstring>
#include <new>

LinePostings::LinePostings(size_t expectedBytes)
    : m_capacity(std::max<size_t>(expectedBytes, 4096))
{
    // Not zeroed: the store's pages are touched only as chunks are written.
    m_store.reset(static_cast<uchar *>(std::malloc(m_capacity)));
    if (!m_store)
        throw std::bad_alloc();
}

quint32 LinePostings::AddWord()
{
    m_words.emplace_back();
    return quint32(m_words.size() - 1);
}

quint64 LinePostings::Allocate(quint32 bytes)
{
    // The block grows to at least twice its size, or to exactly what one oversized request needs.
    if (m_used + bytes > m_capacity) {
        const size_t capacity = std::max(m_capacity * 2, m_used + bytes);
        uchar *grown = static_cast<uchar *>(std::realloc(m_store.get(), capacity));
        if (!grown)
            throw std::bad_alloc();
        (void)m_store.release();
        m_store.reset(grown);
        m_capacity = capacity;
    }
    const quint64 at = m_used;
    m_used += bytes;
    return at;
}

void LinePostings::NextChunk(Word &word)
{
    // A word's first chunk is level 0 (32 bytes). Each later chunk raises the level, capped by
    // ChunkSize at 32 << 7, which is 4096 bytes.
    const bool first = word.count == 0;
    if (!first)
        ++word.level;
    const quint64 chunk = Allocate(ChunkSize(word.level));
    if (first) {
        word.first = chunk;
    } else {
        // Zeroing the unused tail of the full chunk lets ForEach stop at the padding. The new
        // chunk's offset then goes into the 8-byte link that follows.
        std::memset(m_store.get() + word.write, 0, word.end - word.write);
        std::memcpy(m_store.get() + word.end, &chunk, kLink);
    }
    word.write = chunk;
    // end stops kLink bytes short of the chunk's end, keeping room for the link to the next chunk.
    word.end = chunk + ChunkSize(word.level) - kLink;
}
