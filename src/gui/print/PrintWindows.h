#pragma once

class App;
class QWidget;

// Gives the router the print windows: the print and projection configuration
// ("&Configuration", F8), the print prompt ("&Imprimer", F4 and the toolbar) and the song sheet
// of the song menu's "&Imprimer".
class PrintWindows
{
public:
    static void Register(App &app, QWidget *frame);
};
