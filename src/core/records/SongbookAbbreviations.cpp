/*
 * Clear resets every slot, slot 0 included, to eight blanks; Set and At ignore songbooks outside
 * 1..200, and At then returns an empty string.
 */
#include "records/SongbookAbbreviations.h"

#include "records/RecordBytes.h"

void SongbookAbbreviations::Clear()
{
    for (QString &slot : m_slots)
        slot = QString(8, u' ');
}

void SongbookAbbreviations::Set(int songbook, const QString &abbreviation)
{
    if (IsValidSlot(songbook))
        m_slots[songbook] = RecordBytes::Fit(abbreviation, 8);
}

QString SongbookAbbreviations::At(int songbook) const
{
    return IsValidSlot(songbook) ? m_slots[songbook] : QString();
}
