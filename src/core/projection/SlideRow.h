#pragma once

#include <QString>
#include <optional>

// One row of a slide: a text cell as wide as the slide (line breaks inside the text make it
// taller) and its style. A value that is not set leaves the slide's default: the base font, the
// default size, black text, no background (the picture shows through).
struct SlideRow
{
    QString text;
    std::optional<double> size; // points, up to four decimals
    QString font; // empty: the slide's base font
    std::optional<int> colour; // Windows RGB
    std::optional<int> background; // Windows RGB; only the title banner has one
    bool threeD = false;
    int effectColour = 0; // the colour of the 3D relief

    bool IsBlank() const { return text.isEmpty(); }
};
