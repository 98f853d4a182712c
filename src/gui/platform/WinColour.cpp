#include "platform/WinColour.h"

QColor WinColour::ToColor(int rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

int WinColour::FromColor(const QColor &color)
{
    return FromRgb(color.red(), color.green(), color.blue());
}
