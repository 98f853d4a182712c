#pragma once

class App;
class MenusMDI;

// Which window or routine carries out each command. Every window group adds its own commands
// here as it comes; a command not registered stays disabled in the menus.
class CommandCatalogue
{
public:
    static void Register(App &app, MenusMDI &frame);
};
