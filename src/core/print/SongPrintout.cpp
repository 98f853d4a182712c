#include "print/SongPrintout.h"

#include "print/SongPrintContent.h"
#include "print/SongPrintOptions.h"
#include "util/NumberText.h"

#include <QtMath>

namespace {

// Lengths are counted in fortieths of a millimetre, so that every figure of the sheet (k = S/20,
// halves of points and of offsets) is a whole number and rounds exactly.
constexpr int kUnit = 40;

int Mm(int units)
{
    // Converts millimetres to units: Mm(10) is 400.
    return units * kUnit;
}

// Halves upwards, to whole millimetres.
double Whole(int units)
{
    // Worked example: 60 units (1.5 mm) give (60 + 20) / 40 = 2; 59 units give 1.
    return double((units + kUnit / 2) / kUnit);
}

// Halves to the even neighbour, to whole millimetres (in units).
int WholeEven(int units)
{
    // Worked example: 60 units (1.5 mm) have an odd whole, 1, so they go up to 80 (2 mm). 100
    // units (2.5 mm) have an even whole, 2, so they stay at 80.
    const int whole = units / kUnit;
    const int rest = units % kUnit;
    if (rest * 2 > kUnit || (rest * 2 == kUnit && whole % 2 != 0))
        return Mm(whole + 1);
    return Mm(whole);
}

QString TwoDigitMm(int units)
{
    // With no side offset the left margin is 400 units, 10 whole millimetres, before the two-digit
    // text is made.
    return NumberText::TwoDigits(qint64(Whole(units))) + QStringLiteral("mm");
}

// The header scale k in units per millimetre of "k": 40 k = 2 S, S at most 32.
int ScaleUnits(const SongPrintOptions &options)
{
    // S = 18 gives 36 units, that is k = 0.9. Any S above 32 gives 64, k = 1.6.
    return 2 * qMin(options.titleSize, 32);
}

class Sheet
{
public:
    explicit Sheet(SongPrintLayout &layout)
        : m_layout(layout)
    { }

    // A box whose height is half the font size, in millimetres.
    void Box(int leftUnits, int topUnits, int widthUnits, const QString &text,
        const PrintFont &font, PrintAlign align, BoxAnchor anchor = BoxAnchor::Bottom,
        std::optional<int> fill = {}, int textRgb = 0)
    {
        PrintBox box;
        box.left = Whole(leftUnits);
        box.top = Whole(topUnits);
        box.width = Whole(widthUnits);
        // Half the point size in millimetres: 14 points give 280 units, a 7 mm box.
        box.height = Whole(qRound(font.points * kUnit / 2));
        box.text = text;
        box.font = font;
        box.align = align;
        box.anchor = anchor;
        box.fillRgb = fill;
        box.textRgb = textRgb;
        m_layout.decoration.push_back(box);
    }

private:
    SongPrintLayout &m_layout;
};

PrintFont Arial(double points, bool bold, bool italic = false)
{
    PrintFont font;
    font.points = points;
    font.bold = bold;
    font.italic = italic;
    return font;
}

} // namespace

QString SongPrintout::TopMargin(const SongPrintOptions &options, bool subtitle, bool originalTitle)
{
    const int k = ScaleUnits(options); // 40 k
    const int s = options.titleSize;
    // Worked example: S = 18, H = 0, k = 36 gives 680 + 468 + 360 = 1508 units. That is (1508 + 2)
    // / 4 = 377 tenths, "37.7mm", matching 17 + 11.7 + 9.
    int units = Mm(17) + 13 * k + 20 * s + 20 * options.headerHalves;
    if (subtitle)
        units += 16 * s;
    if (originalTitle && options.originalTitle)
        units += 6 * k;
    const int tenths = (units + 2) / 4; // one decimal, halves upwards
    return QString::number(tenths / 10) + u'.' + QString::number(tenths % 10)
        + QStringLiteral("mm");
}

SongPrintLayout SongPrintout::Lay(const SongPrintContent &content, const SongPrintOptions &options,
    const QString &reference, const QString &contract)
{
    SongPrintLayout layout;
    const int k = ScaleUnits(options);
    // The header fonts scale with k: for S = 18, the 16k header font is 14.4 points.
    const double kPoints = k / double(kUnit);
    const int s = options.titleSize;
    const int m = 20 * options.sideHalves;
    const int h = 20 * options.headerHalves;
    const int f = 20 * options.footerHalves;

    layout.margins.top
        = TopMargin(options, !content.subtitle.isEmpty(), !content.originalTitle.isEmpty());
    layout.margins.left = TwoDigitMm(Mm(10) + m);
    layout.margins.right = layout.margins.left;
    layout.margins.bottom = TwoDigitMm(Mm(27) + f);
    layout.bodyFont.family = options.printFont;
    layout.bodyFont.points = options.textSize;
    layout.bodyFont.bold = options.bold;
    for (const QString &line : content.lyrics) {
        qsizetype end = line.size();
        // Only trailing spaces are cut; leading spaces keep the line's indent.
        while (end > 0 && line[end - 1] == u' ')
            --end;
        layout.paragraphs.append(line.left(end));
    }

    Sheet sheet(layout);
    // For S = 18 the width is 2088 units; Sheet rounds it to (2088 + 20) / 40 = 52 mm.
    const int headerWidth = 58 * k;
    const PrintFont header = Arial(16 * kPoints, true);
    // A reference box at the top left, white text on the header colour, is drawn only for a
    // non-blank reference. The key box mirrors it at the right edge.
    if (!reference.trimmed().isEmpty())
        sheet.Box(Mm(10) + m, Mm(10) + h, headerWidth, reference, header, PrintAlign::Centre,
            BoxAnchor::Bottom, kHeaderRgb, kWhiteRgb);
    const QString key = content.KeyText(options.tempo);
    if (!key.isEmpty())
        sheet.Box(Mm(200) - headerWidth - m, Mm(10) + h, headerWidth, key, header,
            PrintAlign::Centre, BoxAnchor::Bottom, kHeaderRgb, kWhiteRgb);

    const int inner = Mm(190) - 2 * m;
    int y = WholeEven(Mm(10) + h);
    // The titles start 8k + 2 mm below the header boxes' top, each step rounded to whole
    // millimetres.
    y = WholeEven(y + 8 * k + Mm(2));
    // The titles are bold when the lyrics are not, and plain when the lyrics are bold.
    sheet.Box(Mm(10) + m, y, inner, content.title, Arial(s, !options.bold), PrintAlign::Centre);
    // Each title advances half its point size in millimetres, less 1 mm: S = 18 moves down 8 mm.
    y = WholeEven(y + 20 * s - Mm(1));
    if (!content.subtitle.isEmpty()) {
        sheet.Box(Mm(10) + m, y, inner, content.subtitle, Arial(0.8 * s, !options.bold),
            PrintAlign::Centre);
        y = WholeEven(y + 16 * s - Mm(1));
    }
    if (!content.originalTitle.isEmpty() && options.originalTitle) {
        sheet.Box(Mm(10) + m, y, inner, content.originalTitle,
            Arial(12 * kPoints, !options.bold, true), PrintAlign::Centre);
        y = WholeEven(y + 6 * k - Mm(1));
    }
    y = WholeEven(y + Mm(2));
    const PrintFont authors = Arial(11 * kPoints, true);
    const int half = Mm(95) - m;
    // With two authors the first goes left and the second right; a single author is always set on
    // the right half.
    if (!content.author2.isEmpty()) {
        sheet.Box(Mm(10) + m, y, half, content.author1, authors, PrintAlign::Left);
        sheet.Box(Mm(105), y, half, content.author2, authors, PrintAlign::Right);
    } else if (!content.author1.isEmpty()) {
        sheet.Box(Mm(105), y, half, content.author1, authors, PrintAlign::Right);
    }

    // The footer is placed from 270 mm minus the footer offset, independently of the header's
    // position.
    y = WholeEven(Mm(270) - f);
    const struct
    {
        const QString &text;
        int points;
    } footer[]
        = { { content.copyright.L1, 9 }, { content.copyright.L2, 7 }, { content.copyright.L3, 9 } };
    for (const auto &line : footer) {
        sheet.Box(Mm(10) + m, y, inner, line.text, Arial(line.points, false), PrintAlign::Centre);
        y = WholeEven(y + 20 * line.points);
    }
    // y is already a whole millimetre after WholeEven, so dividing by 40 gives the rule's exact
    // height.
    layout.rule = { Whole(Mm(10) + m), y / double(kUnit), Whole(Mm(200) - m), y / double(kUnit) };
    const PrintFont bottom = Arial(9, true);
    // The contract and coordinates boxes hang from the rule by their top edge; the contract box is
    // 45 mm wide, and the coordinates fill the rest from 55 mm, aligned right.
    if (!contract.trimmed().isEmpty())
        sheet.Box(Mm(10) + m, y, Mm(45), QStringLiteral("Contrat N° ") + contract, bottom,
            PrintAlign::Left, BoxAnchor::Top);
    if (options.coordinates)
        sheet.Box(Mm(55) + m, y, Mm(145) - 2 * m, options.coordinatesLine, bottom,
            PrintAlign::Right, BoxAnchor::Top);
    return layout;
}
