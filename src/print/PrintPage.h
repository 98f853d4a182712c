#pragma once

#include "print/PrintBox.h"

#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <variant>
#include <vector>

// What a laid-out page holds, in drawing order, with positions in millimetres from the sheet's
// top-left corner. A text run is one line of text placed by its baseline.
struct PageText
{
    QString text;
    PrintFont font;
    QPointF baseline;
    int rgb = 0;
};

struct PageFill
{
    QRectF rect;
    int rgb = 0;
};

struct PageStroke
{
    QLineF line;
    double widthMm = 0.2;
    int rgb = 0;
};

struct PagePicture
{
    QRectF rect;
    QImage image;
};

using PageItem = std::variant<PageText, PageFill, PageStroke, PagePicture>;

struct PrintPage
{
    std::vector<PageItem> items;
};
