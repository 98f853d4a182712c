#pragma once

#include <QList>
#include <QStringList>
#include <array>
#include <functional>

// The songs of the last list the user left: 250 slots filled from slot 0 in the order added,
// 0 marking an empty slot. The found-songs windows register a callback that empties their grids
// whenever the table changes, so that they refill themselves when next activated.
class FoundSongs
{
public:
    static constexpr int kSlots = 250;

    void ClearFoundSongs();
    // Adds a song not yet in the table into the first free slot; a full table drops it.
    void AddFoundSong(int song);
    // Clears, then adds the number that starts each cell text, in the order given.
    void SetFoundSongsFromList(const QStringList &columnTexts);

    QList<qint16> Songs() const;
    qint16 At(int slot) const;

    void SetGridsEmptier(std::function<void()> emptyGrids) { m_emptyGrids = std::move(emptyGrids); }

private:
    void EmptyGrids();

    std::array<qint16, kSlots> m_slots {};
    std::function<void()> m_emptyGrids;
};
