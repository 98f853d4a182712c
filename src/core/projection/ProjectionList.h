#pragma once

#include <QString>
#include <vector>

// One song of the projection's list: its key, its title line and its number, as the personal
// list file holds them.
struct ProjectionEntry
{
    QString key;
    QString title;
    QString number;

    // 0 when the number column holds no song number.
    int Song() const;
};

// The songs the operator steps through during a meeting: the songs of the personal list when the
// projection opens, plus every other song drawn meanwhile. The entry of the song on screen is the
// selected one. Never written back.
class ProjectionList
{
public:
    // The songs of the personal list, in list order; nothing is selected afterwards.
    void Load(std::vector<ProjectionEntry> songs);
    void Clear();

    const std::vector<ProjectionEntry> &Entries() const { return m_entries; }
    int Count() const { return int(m_entries.size()); }
    // 0-based; -1 when none is selected.
    int Selected() const { return m_selected; }
    void Select(int index);

    // Records a song drawn on the slide. The selected entry stays selected when it is that song
    // (a song may be listed twice, and stepping through the list must go on from where it is);
    // otherwise the first entry of that song is selected, or a new entry is appended and
    // selected. Returns the selected index; appended tells whether the entry is new.
    int Record(int song, const QString &key, const QString &titleLine, bool *appended = nullptr);

    // The entry the next and previous commands go to, skipping entries without a song number;
    // -1 when they go nowhere (at the end, or no entry selected for the previous one).
    int NextIndex() const;
    int PreviousIndex() const;

private:
    std::vector<ProjectionEntry> m_entries;
    int m_selected = -1;
};
