/*
 * Keeps the rows in m_rows and applies the edits of the list window and the command line. The
 * adding methods check IsFull first, so the count never exceeds kMaxRows. The methods that take a
 * row index check Contains and return the row to select next, or ignore a bad index.
 */
#include "lists/PersonalList.h"

#include "settings/ListSettings.h"
#include "util/NumberText.h"
#include "util/RowOrder.h"

#include <algorithm>

QString PersonalList::Caption(const QString &listTitle)
{
    return QStringLiteral("Liste personnalisée [") + listTitle + u']';
}

QString PersonalList::FullMessage()
{
    return QStringLiteral("Impossible d'ajouter d'autres chants");
}

QString PersonalList::ClearQuestion()
{
    return QStringLiteral("Etes-vous sûr de vouloir vider votre liste personnalisée ?");
}

bool PersonalList::AddSong(Database &db, int song)
{
    if (IsFull())
        return false;
    m_rows.append(PersonalListRow::OfSong(db, song));
    return true;
}

int PersonalList::AddFree()
{
    if (IsFull())
        return -1;
    m_rows.append(PersonalListRow());
    // The index of the row just appended, which is now the last one.
    return Count() - 1;
}

void PersonalList::SetKey(int row, QStringView text)
{
    // The key may be set on any row, but the title only passes through TitleEditable.
    if (Contains(row))
        m_rows[row].key = PersonalListRow::Blanked(text);
}

void PersonalList::SetTitle(int row, QStringView text)
{
    if (TitleEditable(row))
        m_rows[row].title = PersonalListRow::Blanked(text);
}

bool PersonalList::TitleEditable(int row) const
{
    // Any positive number marks a database song here, even one the database no longer has: its
    // title stays the one the song had.
    return Contains(row) && NumberText::LeadingValue(m_rows[row].number) <= 0;
}

int PersonalList::MoveUp(int row)
{
    if (!Contains(row) || row == 0)
        return row;
    // For example, row 3 moves to 2 and 3 is taken by the row that was above it.
    m_rows.move(row, row - 1);
    return row - 1;
}

int PersonalList::MoveDown(int row)
{
    if (!Contains(row) || row == Count() - 1)
        return row;
    m_rows.move(row, row + 1);
    return row + 1;
}

int PersonalList::Remove(int row)
{
    if (!Contains(row))
        return -1;
    m_rows.removeAt(row);
    // For example, removing row 4 of 5 leaves 4 rows and gives min(4, 3) = 3. Removing the only
    // row gives min(0, -1) = -1.
    return std::min(row, Count() - 1);
}

void PersonalList::SortByTitle()
{
    // The stable sort keeps rows with equal titles in their current order.
    std::stable_sort(
        m_rows.begin(), m_rows.end(), [](const PersonalListRow &a, const PersonalListRow &b) {
            return RowOrder::Less(a.title, b.title);
        });
}

void PersonalList::Clear(ListSettings &listSettings)
{
    // A SavedListNumber of 0 marks the list as not saved under any number.
    listSettings.SavedListNumber = 0;
    listSettings.ListTitle = ListSettings::DefaultListTitle();
    listSettings.ListSubtitle.clear();
    m_rows.clear();
}
