#pragma once

#include <QString>

class QLabel;

// The program's shared look: cream labels with a thin border, titles in dark blue or dark red.
// Colours are Windows RGB numbers.
class WindowLook
{
public:
    static constexpr int kDarkBlue = 0x800000;
    static constexpr int kDarkRed = 0x0000C0; // RGB 192,0,0: translated titles
    // RGB 255,239,213.
    static constexpr int kCream = 255 + 256 * 239 + 65536 * 213;
    static constexpr int kRed = 0x0000FF;
    static constexpr int kBlue = 0xFF0000;
    static constexpr int kBlack = 0x000000;

    static void MakeTitle(QLabel *label, int rgb, double points);
    static void MakeCream(QLabel *label);
    // A text with CR LF line breaks as a label shows it.
    static QString LabelText(const QString &text);
};
