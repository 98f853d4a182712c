#pragma once

#include <QString>

// What windows hand to each other: a song for the next window that activates, and how many
// windows are editing the database right now. (A popup menu hands its chosen command back to the
// window that showed it, not through here.)
struct SharedState
{
    qint16 ContextSongNumber = 0;
    QString ContextReference;
    int EditingWindowCount = 0;

    bool IsEditing() const { return EditingWindowCount != 0; }
};
