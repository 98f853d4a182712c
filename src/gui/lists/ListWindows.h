#pragma once

class App;

// Gives the router the personal list windows: "Listes &personnalisées" brings the personal list
// window to the front.
class ListWindows
{
public:
    static void Register(App &app);
};
