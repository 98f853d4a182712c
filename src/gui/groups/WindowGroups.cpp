/*
 * Registers each window group with the program in turn. The projection, print and collection
 * groups receive the frame's address, and the maintenance group receives the frame itself.
 */
#include "groups/WindowGroups.h"

#include "app/MenusMDI.h"
#include "collections/CollectionWindows.h"
#include "lists/ListWindows.h"
#include "maintenance/MaintenanceWindows.h"
#include "print/PrintWindows.h"
#include "projection/ProjectionWindows.h"
#include "search/SearchWindows.h"
#include "songs/SongWindows.h"

void WindowGroups::Register(App &app, MenusMDI &frame)
{
    SongWindows::Register(app);
    ProjectionWindows::Register(app, &frame);
    PrintWindows::Register(app, &frame);
    MaintenanceWindows::Register(app, frame);
    SearchWindows::Register(app);
    ListWindows::Register(app);
    CollectionWindows::Register(app, &frame);
}
