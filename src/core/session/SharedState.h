#pragma once

#include <QString>

// What windows hand to each other: a song for the next window that activates, the command left
// by the last popup-menu choice, and how many windows are editing the database right now.
struct SharedState
{
    qint16 ContextSongNumber = 0;
    QString ContextReference;
    QString PendingCommand;
    int EditingWindowCount = 0;

    bool IsEditing() const { return EditingWindowCount != 0; }
};
