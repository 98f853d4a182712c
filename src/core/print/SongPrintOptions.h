#pragma once

#include <QString>

class Settings;

// What a song printout reads from the settings at each preview. A size or offset that is not two
// digits within its scroll bar's range counts as that bar's default, as the configuration dialog
// reads it, so that a damaged settings file never gives a 0-point font or a zero-width box.
struct SongPrintOptions
{
    int textSize = 14; // T, points
    int titleSize = 18; // S, points
    int headerHalves = 0; // H, in half millimetres
    int footerHalves = 0; // F
    int sideHalves = 0; // M
    bool originalTitle = false;
    bool tempo = false;
    bool bold = false;
    bool coordinates = false;
    QString printFont = QStringLiteral("Arial");
    QString coordinatesLine;

    static SongPrintOptions FromSettings(const Settings &settings);
};
