#pragma once

class App;
class MenusMDI;

// The commands the frame carries out itself: choosing a folder, the index rebuild and the
// packing of the lyrics, quitting, the "&Fenêtres" menu and the product's web page. The window
// groups register their own commands.
class FrameCommands
{
public:
    static void Register(App &app, MenusMDI &frame);
};
