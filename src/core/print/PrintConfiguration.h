#pragma once

#include <QString>
#include <array>

class Settings;

// The option string positions edited by the print and projection configuration dialog: its
// check boxes (an "O" or an "N") and its scroll bars (two digits), with each bar's range and
// the value the bar keeps when the stored number is out of range or not a number.
class PrintConfiguration
{
public:
    struct Flag
    {
        const char *control;
        int position;
    };
    struct Bar
    {
        const char *control;
        const char *valueLabel;
        int position;
        int minimum;
        int maximum;
        int controlDefault;
        bool isOffset; // shown as millimetres from the edge of the sheet
    };

    static constexpr int kCoordinatesLength = 85;
    static constexpr int kContractLength = 15;

    static const std::array<Flag, 6> &Flags();
    static const std::array<Bar, 6> &Bars();

    // The value a bar starts at: the stored number when it lies in the bar's range, otherwise
    // the bar's own default.
    static int StartValue(const Settings &settings, const Bar &bar);
    // Writes the flags and bar values back; the other positions are not touched.
    static void Store(Settings &settings, const Bar &bar, int value);
    // An offset v is shown as 10 + v/2 millimetres with one decimal: "22,5 mm".
    static QString OffsetText(int value, QChar decimalPoint);
};
