#pragma once

#include "settings/PrintOptions.h"

#include <QString>
#include <array>

// The options edited by the print and projection configuration dialog: which option each check
// box and each scroll bar shows, with each bar's range and the value the bar keeps when the
// stored number is out of range or not a number.
class PrintConfiguration
{
public:
    struct Flag
    {
        const char *control;
        PrintOptions::Flag option;
    };
    struct Bar
    {
        const char *control;
        const char *valueLabel;
        PrintOptions::Number option;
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
    static int StartValue(const PrintOptions &options, const Bar &bar);
    // An offset v is shown as 10 + v/2 millimetres with one decimal: "22,5 mm".
    static QString OffsetText(int value, QChar decimalPoint);
};
