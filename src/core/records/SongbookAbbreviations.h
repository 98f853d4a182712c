#pragma once

#include <QString>
#include <array>

// Slot i holds the 8-character blank-padded abbreviation of songbook record i; slot 0 is never
// filled, so removed links (songbook 0) can never match a reference.
class SongbookAbbreviations
{
public:
    static constexpr int kSlots = 200;

    void Clear();
    void Set(int songbook, const QString &abbreviation);
    // The padded abbreviation, or empty for a slot outside 1..200.
    QString At(int songbook) const;
    bool IsValidSlot(int songbook) const { return songbook >= 1 && songbook <= kSlots; }

private:
    std::array<QString, kSlots + 1> m_slots;
};
