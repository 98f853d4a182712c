#pragma once

#include <QString>

#include <optional>

// A font as a printout names it: the family as given ("Arial"), fontconfig finds its face.
struct PrintFont
{
    QString family = QStringLiteral("Arial");
    double points = 10;
    bool bold = false;
    bool italic = false;

    bool operator==(const PrintFont &) const = default;
};

enum class PrintAlign { Left, Centre, Right };

// Which edge of a text box the text keeps to: its last line's descent on the bottom edge, or its
// first line's ascent on the top edge. A text wider than the box wraps within the box width and
// grows away from that edge.
enum class BoxAnchor { Bottom, Top };

// A text at an absolute place of a page, in millimetres from the sheet's top-left corner.
// Colours are Windows RGB numbers.
struct PrintBox
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    QString text;
    PrintFont font;
    PrintAlign align = PrintAlign::Left;
    BoxAnchor anchor = BoxAnchor::Bottom;
    int textRgb = 0;
    std::optional<int> fillRgb;

    bool operator==(const PrintBox &) const = default;
};

// A straight line between two points of a page, in millimetres.
struct PrintRule
{
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    bool operator==(const PrintRule &) const = default;
};

// The four margins as the print layer takes them: a number with a point and "mm" or "cm".
struct PrintMargins
{
    QString top;
    QString bottom;
    QString left;
    QString right;

    bool operator==(const PrintMargins &) const = default;
};
