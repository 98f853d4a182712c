/*
 * Parses a column format into widths and alignments, and builds a table whose rows take the given
 * texts, each cell aligned like its column and set in the given font.
 */
#include "print/PrintTable.h"

#include "print/PrintLength.h"

std::optional<PrintTable> PrintTable::FromFormat(const QString &format, const QString &header,
    const QList<QStringList> &cells, const PrintFont &font)
{
    PrintTable table;
    for (QString column : format.split(u'|')) {
        PrintAlign align = PrintAlign::Left;
        // An optional first character picks the alignment and is removed before the width is read.
        // Example: "^4.75cm|14.25cm" gives a centred column and a left-aligned one.
        if (column.startsWith(u'^') || column.startsWith(u'<') || column.startsWith(u'>')) {
            align = column[0] == u'^' ? PrintAlign::Centre
                : column[0] == u'>'   ? PrintAlign::Right
                                      : PrintAlign::Left;
            column.remove(0, 1);
        }
        const std::optional<double> width = PrintLength::ToMm(column);
        // One unreadable width rejects the whole format.
        if (!width)
            return std::nullopt;
        table.widthsMm.append(*width);
        table.columnAligns.append(align);
    }
    const qsizetype columns = table.widthsMm.size();
    table.header = header.split(u'|');
    // Header parts are cut, or padded with empty strings, to the column count.
    table.header.resize(columns);
    table.headerStyle.font = font;
    table.headerStyle.font.bold = true;
    table.rows.reserve(cells.size());
    for (const QStringList &texts : cells) {
        std::vector<PrintTableCell> row(columns);
        for (qsizetype c = 0; c < columns; ++c) {
            row[c].text = texts.value(c);
            row[c].align = table.columnAligns[c];
            row[c].font = font;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}
