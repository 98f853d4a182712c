#pragma once

#include <QSize>

// Window geometry is given in twips (1/1440 inch). Qt's logical pixels are 1/96 inch whatever
// the screen's scale, so one pixel is 15 twips everywhere; every conversion goes through here.
class Twips
{
public:
    static constexpr int kPerPixel = 15;

    static int ToPixels(int twips);
    static int FromPixels(int pixels) { return pixels * kPerPixel; }
    static QSize ToPixels(int widthTwips, int heightTwips);
};
