#include "platform/Grid.h"

#include "platform/GridDelegate.h"
#include "platform/Twips.h"
#include "platform/WinColour.h"
#include "util/RowOrder.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {

int ButtonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int LineCount(const QString &text)
{
    return int(GridDelegate::DisplayText(text).count(u'\n')) + 1;
}

} // namespace

Grid::Grid(QWidget *parent)
    : QTableWidget(parent)
{
    setItemDelegate(new GridDelegate(this));
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setSortingEnabled(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) { emit rowClicked(row); });
    connect(this, &QTableWidget::cellDoubleClicked, this,
        [this](int row, int) { emit rowDoubleClicked(row); });
}

QTableWidgetItem *Grid::Cell(int row, int column) const
{
    return item(row, column);
}

void Grid::Clear()
{
    clearContents();
    setRowCount(0);
    m_lastAdded = -1;
}

int Grid::AddRow(const QString &tabSeparatedCells)
{
    const QStringList cells = tabSeparatedCells.split(u'\t');
    if (cells.size() > columnCount())
        setColumnCount(int(cells.size()));
    const int sortColumn = m_sorting ? SortColumn() : -1;
    const int row = sortColumn >= 0 ? SortedPosition(cells.value(sortColumn)) : rowCount();
    insertRow(row);
    bool multiLine = false;
    for (int c = 0; c < columnCount(); ++c) {
        const QString text = c < cells.size() ? cells[c] : QString();
        multiLine = multiLine || text.contains(u'\n') || text.contains(u'\r');
        setItem(row, c, new QTableWidgetItem(text));
    }
    if (multiLine)
        FitRowHeight(row);
    m_lastAdded = row;
    return row;
}

void Grid::RemoveRow(int row)
{
    if (row >= 0 && row < rowCount())
        removeRow(row);
}

QString Grid::CellText(int row, int column) const
{
    const QTableWidgetItem *cell = Cell(row, column);
    return cell ? cell->text() : QString();
}

void Grid::SetCellText(int row, int column, const QString &text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    if (QTableWidgetItem *cell = Cell(row, column))
        cell->setText(text);
    else
        setItem(row, column, new QTableWidgetItem(text));
    FitRowHeight(row);
}

QString Grid::RowText(int row) const
{
    QStringList cells;
    for (int c = 0; c < columnCount(); ++c)
        cells.append(CellText(row, c));
    return cells.join(u'\t');
}

qint16 Grid::ItemData(int row) const
{
    const QTableWidgetItem *cell = Cell(row, 0);
    return cell ? qint16(cell->data(GridDelegate::kItemDataRole).toInt()) : qint16(0);
}

void Grid::SetItemData(int row, qint16 value)
{
    if (QTableWidgetItem *cell = Cell(row, 0))
        cell->setData(GridDelegate::kItemDataRole, int(value));
}

void Grid::SetSelection(Selection mode)
{
    switch (mode) {
    case Selection::Single:
        setSelectionMode(SingleSelection);
        break;
    case Selection::Multiple:
        setSelectionMode(ExtendedSelection);
        break;
    case Selection::None:
        clearSelection();
        setSelectionMode(NoSelection);
        break;
    }
}

int Grid::SelectedRow() const
{
    if (currentRow() >= 0 && IsRowSelected(currentRow()))
        return currentRow();
    const QList<int> rows = SelectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst();
}

void Grid::SetSelectedRow(int row)
{
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        return;
    }
    setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool Grid::IsRowSelected(int row) const
{
    return row >= 0 && row < rowCount() && selectionModel()->isRowSelected(row, QModelIndex());
}

void Grid::SetRowSelected(int row, bool selected)
{
    if (row < 0 || row >= rowCount() || selectionMode() == NoSelection)
        return;
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->select(index,
        (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
            | QItemSelectionModel::Rows);
}

QList<int> Grid::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void Grid::SelectAllRows(bool selected)
{
    if (!selected) {
        clearSelection();
        return;
    }
    if (selectionMode() == SingleSelection)
        SetSelectedRow(rowCount() > 0 ? 0 : -1);
    else if (selectionMode() != NoSelection)
        selectAll();
}

int Grid::FirstVisibleRow() const
{
    const int row = rowAt(0);
    return row < 0 ? 0 : row;
}

void Grid::SetFirstVisibleRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    if (verticalScrollMode() == ScrollPerItem)
        verticalScrollBar()->setValue(row);
    else
        scrollTo(model()->index(row, 0), PositionAtTop);
}

void Grid::SetColumns(const QStringList &captions)
{
    setColumnCount(int(captions.size()));
    setHorizontalHeaderLabels(captions);
    m_keys.resize(captions.size());
    m_widthTwips.resize(captions.size());
}

void Grid::SetHeaderColour(int rgb)
{
    m_headerColour = rgb;
    QPalette palette = horizontalHeader()->palette();
    palette.setColor(QPalette::Button, WinColour::ToColor(rgb));
    palette.setColor(QPalette::Window, WinColour::ToColor(rgb));
    horizontalHeader()->setPalette(palette);
}

void Grid::SetColumnWidthTwips(int column, int twips)
{
    if (column < 0 || column >= columnCount())
        return;
    if (m_widthTwips.size() < columnCount())
        m_widthTwips.resize(columnCount());
    m_widthTwips[column] = twips;
    setColumnWidth(column, Twips::ToPixels(twips));
}

int Grid::ColumnWidthTwips(int column) const
{
    const int pixels = columnWidth(column);
    // A width set in twips reads back as given, unless the user has dragged it since.
    if (column < m_widthTwips.size() && Twips::ToPixels(m_widthTwips[column]) == pixels)
        return m_widthTwips[column];
    return Twips::FromPixels(pixels);
}

int Grid::ContentWidth(int column) const
{
    return std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
}

void Grid::SetColumnKey(int column, const QString &key)
{
    if (column < 0)
        return;
    if (m_keys.size() <= column)
        m_keys.resize(column + 1);
    m_keys[column] = key;
}

QString Grid::ColumnKey(int column) const
{
    return column >= 0 && column < m_keys.size() ? m_keys[column] : QString();
}

int Grid::SortColumn() const
{
    return m_sortKey.isEmpty() ? -1 : int(m_keys.indexOf(m_sortKey));
}

int Grid::SortedPosition(const QString &key) const
{
    // After the rows that sort equal, so that equal keys keep the order they came in.
    const int column = SortColumn();
    int low = 0;
    int high = rowCount();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (RowOrder::Less(key, CellText(middle, column)))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

void Grid::SetSorting(bool on)
{
    const bool wasOn = m_sorting;
    m_sorting = on;
    if (on && !wasOn)
        SortRows();
}

void Grid::SortRows()
{
    const int column = SortColumn();
    if (column < 0 || rowCount() < 2)
        return;
    struct Row
    {
        QList<QTableWidgetItem *> cells;
        QString text;
        QString key;
        int height;
        bool selected;
    };
    std::vector<Row> rows(rowCount());
    for (int r = 0; r < rowCount(); ++r) {
        rows[r].height = rowHeight(r);
        rows[r].selected = IsRowSelected(r);
        rows[r].text = CellText(r, column);
        rows[r].key = RowOrder::Key(rows[r].text);
        for (int c = 0; c < columnCount(); ++c)
            rows[r].cells.append(takeItem(r, c));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        const int byKey = a.key.compare(b.key);
        return byKey != 0 ? byKey < 0 : a.text < b.text;
    });
    clearSelection();
    for (int r = 0; r < int(rows.size()); ++r) {
        for (int c = 0; c < rows[r].cells.size(); ++c)
            setItem(r, c, rows[r].cells[c]);
        setRowHeight(r, rows[r].height);
        if (rows[r].selected)
            SetRowSelected(r, true);
    }
}

void Grid::FitRowHeight(int row)
{
    QTableWidgetItem *first = Cell(row, 0);
    if (!first)
        return;
    int height = first->data(GridDelegate::kMinHeightRole).toInt();
    if (height <= 0)
        height = verticalHeader()->defaultSectionSize();
    for (int c = 0; c < columnCount(); ++c) {
        const QTableWidgetItem *cell = Cell(row, c);
        if (!cell)
            continue;
        const QFontMetrics metrics(cell->data(Qt::FontRole).isValid() ? cell->font() : font());
        height = qMax(height, LineCount(cell->text()) * metrics.lineSpacing() + 4);
    }
    setRowHeight(row, height);
}

void Grid::SetRowHeightTwips(int row, int twips)
{
    if (QTableWidgetItem *first = Cell(row, 0)) {
        first->setData(GridDelegate::kMinHeightRole, Twips::ToPixels(twips));
        FitRowHeight(row);
    }
}

int Grid::RowHeightTwips(int row) const
{
    return Twips::FromPixels(rowHeight(row));
}

void Grid::SetCellBackground(int row, int column, int rgb)
{
    if (QTableWidgetItem *cell = Cell(row, column))
        cell->setBackground(WinColour::ToColor(rgb));
}

void Grid::SetRowBackground(int row, int rgb)
{
    for (int c = 0; c < columnCount(); ++c)
        SetCellBackground(row, c, rgb);
}

int Grid::CellBackground(int row, int column) const
{
    const QTableWidgetItem *cell = Cell(row, column);
    if (!cell || cell->background().style() == Qt::NoBrush)
        return -1;
    return WinColour::FromColor(cell->background().color());
}

void Grid::SetCellForeground(int row, int column, int rgb)
{
    if (QTableWidgetItem *cell = Cell(row, column))
        cell->setForeground(WinColour::ToColor(rgb));
}

void Grid::SetRowForeground(int row, int rgb)
{
    for (int c = 0; c < columnCount(); ++c)
        SetCellForeground(row, c, rgb);
}

void Grid::SetCellFont(int row, int column, const CellFont &cellFont)
{
    QTableWidgetItem *cell = Cell(row, column);
    if (!cell)
        return;
    QFont f(cellFont.name.isEmpty() ? font().family() : cellFont.name);
    f.setPointSizeF(cellFont.points > 0 ? cellFont.points : font().pointSizeF());
    f.setBold(cellFont.bold);
    f.setItalic(cellFont.italic);
    cell->setFont(f);
    FitRowHeight(row);
}

void Grid::SetRowFont(int row, const CellFont &cellFont)
{
    for (int c = 0; c < columnCount(); ++c)
        SetCellFont(row, c, cellFont);
}

void Grid::SetRowRaised(int row, bool raised, int rgb)
{
    for (int c = 0; c < columnCount(); ++c) {
        if (QTableWidgetItem *cell = Cell(row, c))
            cell->setData(GridDelegate::kRaisedColourRole,
                raised ? QVariant(WinColour::ToColor(rgb)) : QVariant());
    }
}

void Grid::SetCellAlignment(int row, int column, Qt::Alignment alignment)
{
    if (QTableWidgetItem *cell = Cell(row, column))
        cell->setTextAlignment(alignment | Qt::AlignVCenter);
}

void Grid::SetCellPicture(int row, int column, const QPixmap &picture)
{
    if (QTableWidgetItem *cell = Cell(row, column))
        cell->setData(Qt::DecorationRole, picture.isNull() ? QVariant() : QVariant(picture));
}

void Grid::SetPicture(const QPixmap &picture, PicturePlacement placement)
{
    m_picture = picture;
    m_placement = placement;
    viewport()->update();
}

void Grid::RemovePicture()
{
    m_picture = QPixmap();
    viewport()->update();
}

void Grid::SetRedraw(bool on)
{
    m_redraw = on;
    setUpdatesEnabled(on);
}

void Grid::paintEvent(QPaintEvent *event)
{
    if (!m_picture.isNull()) {
        QPainter painter(viewport());
        const QRect area = viewport()->rect();
        switch (m_placement) {
        case PicturePlacement::Tiled:
            painter.drawTiledPixmap(area, m_picture);
            break;
        case PicturePlacement::Stretched:
            painter.drawPixmap(area, m_picture);
            break;
        case PicturePlacement::Hint: {
            const QSize size = m_picture.size().boundedTo(area.size());
            const QSize fitted = m_picture.size().scaled(size, Qt::KeepAspectRatio);
            QRect target(QPoint(), fitted);
            target.moveCenter(area.center());
            painter.drawPixmap(target, m_picture);
            break;
        }
        }
    }
    QTableWidget::paintEvent(event);
}

void Grid::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    // The picture stays where it is while the rows move over it.
    if (!m_picture.isNull())
        viewport()->update();
}

void Grid::mousePressEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint().y());
    if (event->button() == Qt::RightButton && row >= 0 && !IsRowSelected(row)
        && selectionMode() != NoSelection)
        SetSelectedRow(row);
    QTableWidget::mousePressEvent(event);
    if (selectionMode() == NoSelection)
        clearSelection();
    emit mouseButtonPressed(ButtonNumber(event->button()), row);
}

void Grid::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_K && event->modifiers() == Qt::ControlModifier) {
        event->accept();
        emit ctrlKPressed();
        return;
    }
    emit keyPressed(event->key(), event->modifiers(), event->text());
    QTableWidget::keyPressEvent(event);
}
