#pragma once

#include <QColor>

// Colours are stored and passed as Windows RGB numbers: red + 256 * green + 65536 * blue, the
// decimal form the settings files hold. Every conversion goes through here.
class WinColour
{
public:
    static constexpr int kWhite = 0xFFFFFF;

    static QColor ToColor(int rgb);
    static int FromColor(const QColor &color);
    static int FromRgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
    // The colour that stands out on rgb (the projection draws text in it).
    static int Complement(int rgb) { return kWhite - (rgb & kWhite); }
};
