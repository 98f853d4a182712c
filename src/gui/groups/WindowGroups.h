#pragma once

class App;
class MenusMDI;

// Every window group, each registering its own commands with the router (and the maintenance
// group the frame's warning window). The program hands this to its frame; the frame itself
// knows no window group.
class WindowGroups
{
public:
    static void Register(App &app, MenusMDI &frame);
};
