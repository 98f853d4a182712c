#pragma once

class App;
class QWidget;

// Gives the router the print and projection configuration ("&Configuration", F8).
class PrintWindows
{
public:
    static void Register(App &app, QWidget *frame);
};
