#pragma once

class App;
class QWidget;

// Gives the router the projection (F2, the toolbar's "Voir un chant", the song menu's
// "&Voir (Diapo)").
class ProjectionWindows
{
public:
    static void Register(App &app, QWidget *frame);
};
