/*
 * Sets up list printouts on a PrintDocument and prints a list as a table. StartListDocument fixes
 * page setup before StartDoc opens page 1, then sets the body font. BuildTable sets the page line,
 * page numbering and spacing, starts the document, copies the list's rows into one PrintTable and
 * closes the document. The page-number hook that NumberPages installs stays on the document
 * afterwards, while the page line is cleared.
 */
#include "print/ListDocument.h"

#include "print/PrintDocument.h"
#include "print/TableFormat.h"

// Row 0 is the header. A short row is padded with empty strings and a long one is cut: with
// columns 3, a row of two cells gives their two texts and one empty string.
QList<QStringList> ListTableSource::Texts(int columns) const
{
    QList<QStringList> texts;
    texts.reserve(qsizetype(rows.size()) + 1);
    QStringList head = header;
    head.resize(columns);
    texts.append(head);
    for (const auto &row : rows) {
        QStringList line;
        line.reserve(columns);
        for (int c = 0; c < columns; ++c)
            line.append(size_t(c) < row.size() ? row[size_t(c)].text : QString());
        texts.append(line);
    }
    return texts;
}

void ListDocument::StartListDocument(PrintDocument &document, const QString &topMargin, int copies,
    bool portrait, const QString &printFont)
{
    document.SetOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    document.SetCopies(copies);
    document.SetMargins({ topMargin, portrait ? QStringLiteral("1.5cm") : QStringLiteral("1cm"),
        QStringLiteral("1cm"), portrait ? QStringLiteral("1cm") : QStringLiteral("1.5cm") });
    document.StartDoc();
    ResetPrintFont(document, printFont);
}

void ListDocument::ResetPrintFont(PrintDocument &document, const QString &printFont)
{
    PrintFont font;
    font.family = printFont;
    font.points = 10;
    document.SetFont(font);
    document.SetAlign(PrintAlign::Left);
}

PrintBox ListDocument::PageNumberBox(const PrintDocument &document, int page, const QString &font)
{
    PrintBox box;
    // Positions are fixed sheet millimetres, not taken from the margins. In portrait the box's
    // right edge is at 200 mm, which is the 1 cm right margin StartListDocument sets.
    const bool portrait = document.Orientation() == QPageLayout::Portrait;
    box.left = portrait ? 190 : 270;
    box.top = portrait ? 280 : 200;
    box.width = 10;
    box.height = 5;
    box.text = QString::number(page);
    box.font.family = font;
    box.font.points = 8;
    box.align = PrintAlign::Right;
    return box;
}

void ListDocument::NumberPages(PrintDocument &document, const QString &printFont)
{
    // printFont is captured by value, and this hook replaces any earlier page-end hook.
    document.SetPageEndHook([printFont](PrintDocument &doc, int page) {
        doc.TextBox(PageNumberBox(doc, page, printFont));
    });
}

bool ListDocument::BuildTable(PrintDocument &document, const ListTableSource &list, int columns,
    const QString &title, const QString &printFont)
{
    // Returns before touching the document, so its earlier pages and settings stay as they were.
    if (list.rows.empty() || columns <= 0)
        return false;
    QList<int> widths = list.widthsTwips.mid(0, columns);
    while (widths.size() < columns)
        widths.append(0);
    const TableFormat format = TableFormat::FromTwips(widths);
    PrintFont font;
    font.family = printFont;
    font.points = 10;
    PrintFont lineFont = font;
    lineFont.bold = true;
    document.SetPageLine(title + QStringLiteral("||Page %d"), lineFont);
    NumberPages(document, printFont);
    // The two spacings of a table: 1 mm around each cell's text, none between paragraphs.
    document.SetParagraphSpacing(0);
    // The 2 cm top margin leaves room for the page line, which is drawn from 9 mm, 11 mm above the
    // body.
    StartListDocument(document, QStringLiteral("2cm"), 1, format.portrait, printFont);

    QList<QStringList> body;
    std::optional<PrintTable> table
        = PrintTable::FromFormat(format.format, list.header.mid(0, columns).join(u'|'), body, font);
    if (!table)
        return false;
    table->paddingMm = 1;
    table->borders = list.gridLines;
    table->headerStyle.font.points = 8;
    table->rows.reserve(list.rows.size());
    for (const auto &source : list.rows) {
        std::vector<PrintTableCell> row(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            if (size_t(c) < source.size())
                row[size_t(c)] = source[size_t(c)];
            // The whole table is in the print font; cells keep their size and style.
            row[size_t(c)].font.family = printFont;
        }
        table->rows.push_back(std::move(row));
    }
    document.Table(*table);
    document.EndDoc();
    // Keeps the page line off documents built later on the same PrintDocument.
    document.SetPageLine({}, {});
    return true;
}

void ListDocument::StripeRows(ListTableSource &list)
{
    // Rows at an even 0-based index get kStripeYellow and odd ones kStripeWhite, replacing any
    // fill a cell had before.
    for (size_t r = 0; r < list.rows.size(); ++r) {
        for (PrintTableCell &cell : list.rows[r])
            cell.fillRgb = r % 2 == 0 ? kStripeYellow : kStripeWhite;
    }
}
