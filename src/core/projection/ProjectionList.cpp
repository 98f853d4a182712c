#include "projection/ProjectionList.h"

#include "records/RecordBytes.h"
#include "util/NumberText.h"

int ProjectionEntry::Song() const
{
    if (!NumberText::IsNumeric(number))
        return 0;
    const std::optional<qint32> value = NumberText::ToInt32(NumberText::LeadingValue(number));
    return value && *value > 0 ? *value : 0;
}

void ProjectionList::Load(std::vector<ProjectionEntry> songs)
{
    Clear();
    m_entries = std::move(songs);
}

void ProjectionList::Clear()
{
    m_entries.clear();
    m_selected = -1;
}

void ProjectionList::Select(int index)
{
    m_selected = index >= 0 && index < Count() ? index : -1;
}

int ProjectionList::Record(int song, const QString &key, const QString &titleLine, bool *appended)
{
    if (appended)
        *appended = false;
    if (m_selected >= 0 && m_entries[m_selected].Song() == song)
        return m_selected;
    for (int i = 0; i < Count(); ++i) {
        if (m_entries[i].Song() == song) {
            m_selected = i;
            return i;
        }
    }
    m_entries.push_back({ RecordBytes::RightTrimmed(key), RecordBytes::RightTrimmed(titleLine),
        QString::number(song) });
    m_selected = Count() - 1;
    if (appended)
        *appended = true;
    return m_selected;
}

int ProjectionList::NextIndex() const
{
    for (int i = m_selected + 1; i < Count(); ++i) {
        if (m_entries[i].Song() != 0)
            return i;
    }
    return -1;
}

int ProjectionList::PreviousIndex() const
{
    if (m_selected <= 0)
        return -1;
    for (int i = m_selected - 1; i >= 0; --i) {
        if (m_entries[i].Song() != 0)
            return i;
    }
    return -1;
}
