#include "platform/Twips.h"

#include <cmath>

int Twips::ToPixels(int twips)
{
    return int(std::lround(double(twips) / kPerPixel));
}

QSize Twips::ToPixels(int widthTwips, int heightTwips)
{
    return { ToPixels(widthTwips), ToPixels(heightTwips) };
}
