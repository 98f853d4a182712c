#include "platform/GridTable.h"

#include "platform/Grid.h"
#include "platform/WinColour.h"

#include <QPixmap>

namespace {

PrintAlign AlignOf(const QVariant &alignment)
{
    const Qt::Alignment flags = Qt::Alignment(alignment.toInt());
    if (flags & Qt::AlignRight)
        return PrintAlign::Right;
    if (flags & Qt::AlignHCenter)
        return PrintAlign::Centre;
    return PrintAlign::Left;
}

PrintTableCell CellOf(const Grid &grid, int row, int column)
{
    PrintTableCell cell;
    cell.text = grid.CellText(row, column);
    const QTableWidgetItem *item = grid.item(row, column);
    if (!item)
        return cell;
    cell.align = AlignOf(item->data(Qt::TextAlignmentRole));
    const QVariant font = item->data(Qt::FontRole);
    if (font.isValid()) {
        const QFont f = font.value<QFont>();
        cell.font.points = f.pointSizeF() > 0 ? f.pointSizeF() : 10;
        cell.font.bold = f.bold();
        cell.font.italic = f.italic();
    }
    if (item->foreground().style() != Qt::NoBrush)
        cell.textRgb = WinColour::FromColor(item->foreground().color());
    const int background = grid.CellBackground(row, column);
    if (background >= 0)
        cell.fillRgb = background;
    const QVariant picture = item->data(Qt::DecorationRole);
    if (cell.text.isEmpty() && picture.canConvert<QPixmap>()) {
        cell.picture = picture.value<QPixmap>().toImage();
        cell.pictureAlign = cell.align;
    }
    return cell;
}

} // namespace

ListTableSource GridTable::Source(const Grid &grid, int columns)
{
    ListTableSource list;
    const int count = qMin(columns, grid.columnCount());
    for (int c = 0; c < count; ++c) {
        const QTableWidgetItem *header = grid.horizontalHeaderItem(c);
        list.header.append(header ? header->text() : QString());
        list.widthsTwips.append(grid.ColumnWidthTwips(c));
    }
    list.gridLines = grid.GridLines();
    list.rows.reserve(size_t(grid.RowCount()));
    for (int row = 0; row < grid.RowCount(); ++row) {
        std::vector<PrintTableCell> cells;
        cells.reserve(size_t(count));
        for (int c = 0; c < count; ++c)
            cells.push_back(CellOf(grid, row, c));
        list.rows.push_back(std::move(cells));
    }
    return list;
}
