/*
 * Keeps the 250 found-song slots and calls the registered callback whenever the table may have
 * changed, so the windows refill.
 */
#include "search/FoundSongs.h"

#include "util/NumberText.h"

#include <algorithm>

void FoundSongs::ClearFoundSongs()
{
    m_slots.fill(0);
    EmptyGrids();
}

void FoundSongs::AddFoundSong(int song)
{
    if (song < 1 || song > 32767)
        return;
    // A duplicate returns before the callback is called. A full table drops the song but still
    // empties the grids.
    if (std::find(m_slots.begin(), m_slots.end(), song) != m_slots.end())
        return;
    const auto free = std::find(m_slots.begin(), m_slots.end(), 0);
    if (free != m_slots.end())
        *free = qint16(song);
    EmptyGrids();
}

void FoundSongs::SetFoundSongsFromList(const QStringList &columnTexts)
{
    ClearFoundSongs();
    for (const QString &text : columnTexts)
        AddFoundSong(NumberText::ToInt16(NumberText::LeadingValue(text)).value_or(0));
}

QList<qint16> FoundSongs::Songs() const
{
    QList<qint16> songs;
    for (qint16 song : m_slots) {
        if (song != 0)
            songs.append(song);
    }
    return songs;
}

qint16 FoundSongs::At(int slot) const
{
    return slot >= 0 && slot < kSlots ? m_slots[slot] : qint16(0);
}

void FoundSongs::EmptyGrids()
{
    // With no callback registered, changes go unreported.
    if (m_emptyGrids)
        m_emptyGrids();
}
