#pragma once

#include "print/PrintBox.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <memory>

// One line of a wrapped text, with its width in millimetres.
struct MeasuredLine
{
    QString text;
    double widthMm = 0;
};

// Font metrics in millimetres, taken once at a fixed high resolution without hinting, so that a
// page is laid out the same whatever it is later drawn on (preview, printer, PDF file).
class TextMeasure
{
public:
    static constexpr double kDpi = 1200;

    TextMeasure();

    // The font a PrintFont names, for the measuring device; fontconfig substitutes a family that
    // is not installed.
    static QFont FontOf(const PrintFont &font);

    double AscentMm(const PrintFont &font);
    double DescentMm(const PrintFont &font);
    double LineSpacingMm(const PrintFont &font);
    // The text broken into lines no wider than widthMm: at blanks where it can, anywhere inside a
    // word wider than the width; line breaks in the text start new lines. An empty text is one
    // empty line.
    QList<MeasuredLine> Wrap(const QString &text, const PrintFont &font, double widthMm);

private:
    struct Entry
    {
        QFont font;
        std::unique_ptr<QFontMetricsF> metrics;
    };
    Entry &EntryOf(const PrintFont &font);
    static double ToMm(double pixels) { return pixels * 25.4 / kDpi; }

    QImage m_device;
    QHash<QString, std::shared_ptr<Entry>> m_entries;
};
