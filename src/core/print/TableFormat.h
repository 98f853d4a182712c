#pragma once

#include <QList>
#include <QString>

// The printed table of a list: its page orientation and its column format, derived from the
// grid's column widths so that the paper keeps the screen's proportions.
struct TableFormat
{
    static constexpr int kWidestColumnTwips = 4000;
    static constexpr int kColumnGapTwips = 210;
    static constexpr int kLandscapeFromTwips = 10501;

    bool portrait = true;
    QList<double> widthsCm;
    // "^3.01cm|^10.48cm|^5.5cm": centred columns with widths in centimetres, a point as decimal
    // separator, at most two decimals and no leading zero.
    QString format;

    // Each column counts as its width (at most 4000 twips) plus 210; under 10501 twips in all the
    // table fits 19 cm of portrait paper, otherwise 27 cm of landscape.
    static TableFormat FromTwips(const QList<int> &widths);
    static QString Centimetres(double cm);
};
