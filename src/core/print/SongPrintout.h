#pragma once

#include "print/PrintBox.h"

#include <QStringList>
#include <vector>

struct SongPrintContent;
struct SongPrintOptions;

// One song on A4 portrait: the margins, the lyrics as centred paragraphs in the print font, and
// the header and footer drawn alike on every page (positions in millimetres).
struct SongPrintLayout
{
    PrintMargins margins;
    PrintFont bodyFont;
    QStringList paragraphs;
    std::vector<PrintBox> decoration;
    PrintRule rule;
};

// The song sheet's geometry. The running position moves in whole millimetres (halves to the even
// neighbour) and boxes sit on whole millimetres (halves upwards), so that a sheet comes out the
// same as on the machines the users compare it with; the header scale k = S / 20 stops at 1.6.
class SongPrintout
{
public:
    static constexpr int kHeaderRgb = 113 + 256 * 200 + 65536 * 250;
    static constexpr int kWhiteRgb = 0xFFFFFF;

    static SongPrintLayout Lay(const SongPrintContent &content, const SongPrintOptions &options,
        const QString &reference, const QString &contract);

    // 17 + 13k + S/2 + H (+ 0.4 S with a subtitle, + 6k with a printed original title), with one
    // decimal and a point: "55.8mm".
    static QString TopMargin(const SongPrintOptions &options, bool subtitle, bool originalTitle);
};
