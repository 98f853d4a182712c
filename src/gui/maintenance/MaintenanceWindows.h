#pragma once

class App;
class MenusMDI;

// Gives the router the database status ("&Etat de la base de données"), the about box, the
// backup and the restore, and gives the frame the warning window it keeps in the middle of its
// client area.
class MaintenanceWindows
{
public:
    static void Register(App &app, MenusMDI &frame);
};
