#pragma once

#include <QPixmap>
#include <QTableWidget>

// The grid every list window and the projection slide are made of. Rows are added from one
// text whose cells are separated by tabs (a cell may hold line breaks and then grows in height);
// each row carries a 16-bit item data number; columns have a caption, a width in twips and a key
// name; while sorting is on, rows are kept in ascending order of the column whose key is the
// sort key. Sizes are in twips and colours are Windows RGB numbers, as the windows give them.
class Grid : public QTableWidget
{
    Q_OBJECT
public:
    enum class Selection { Single, Multiple, None };
    enum class PicturePlacement { Tiled, Stretched, Hint };

    struct CellFont
    {
        QString name;
        double points = 10;
        bool bold = false;
        bool italic = false;
    };

    explicit Grid(QWidget *parent = nullptr);

    // Rows and cells.
    void Clear();
    int AddRow(const QString &tabSeparatedCells);
    int LastAddedRow() const { return m_lastAdded; }
    void RemoveRow(int row);
    int RowCount() const { return rowCount(); }
    QString CellText(int row, int column) const;
    void SetCellText(int row, int column, const QString &text);
    // The row's cells joined by tabs.
    QString RowText(int row) const;
    qint16 ItemData(int row) const;
    void SetItemData(int row, qint16 value);

    // Selection.
    void SetSelection(Selection mode);
    int SelectedRow() const;
    void SetSelectedRow(int row);
    bool IsRowSelected(int row) const;
    void SetRowSelected(int row, bool selected);
    QList<int> SelectedRows() const;
    void SelectAllRows(bool selected);
    int FirstVisibleRow() const;
    void SetFirstVisibleRow(int row);

    // Columns and header.
    void SetColumns(const QStringList &captions);
    void SetHeaderColour(int rgb);
    int HeaderColour() const { return m_headerColour; }
    void SetColumnWidthTwips(int column, int twips);
    int ColumnWidthTwips(int column) const;
    // The width in pixels that shows the column's caption and its widest cell whole.
    int ContentWidth(int column) const;
    void SetColumnKey(int column, const QString &key);
    QString ColumnKey(int column) const;
    void SetSortKey(const QString &key) { m_sortKey = key; }
    // Switching sorting on sorts the rows once; while on, added rows go to their sorted place.
    void SetSorting(bool on);
    bool IsSorting() const { return m_sorting; }

    // Look.
    void SetRowHeightTwips(int row, int twips);
    int RowHeightTwips(int row) const;
    void SetCellBackground(int row, int column, int rgb);
    void SetRowBackground(int row, int rgb);
    int CellBackground(int row, int column) const;
    void SetCellForeground(int row, int column, int rgb);
    void SetRowForeground(int row, int rgb);
    void SetCellFont(int row, int column, const CellFont &font);
    void SetRowFont(int row, const CellFont &font);
    // Raised (3D) lettering drawn under the text in its own colour.
    void SetRowRaised(int row, bool raised, int rgb);
    void SetCellAlignment(int row, int column, Qt::Alignment alignment);
    void SetCellPicture(int row, int column, const QPixmap &picture);
    // The picture behind the whole grid.
    void SetPicture(const QPixmap &picture, PicturePlacement placement);
    void RemovePicture();
    bool HasPicture() const { return !m_picture.isNull(); }
    PicturePlacement Placement() const { return m_placement; }
    void SetRedraw(bool on);
    bool Redraw() const { return m_redraw; }
    void SetGridLines(bool on) { setShowGrid(on); }
    bool GridLines() const { return showGrid(); }

signals:
    void rowClicked(int row);
    void rowDoubleClicked(int row);
    // Button numbers as the windows know them: 1 left, 2 right, 4 middle; row -1 below the rows.
    void mouseButtonPressed(int button, int row);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers, const QString &text);
    // Ctrl+K (Ctrl alone): copy, print or export the grid. The key is consumed.
    void ctrlKPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Typed letters only reach the windows (keyPressed): each list has its own type-ahead rule.
    void keyboardSearch(const QString &) override { }

private:
    QTableWidgetItem *Cell(int row, int column) const;
    void FitRowHeight(int row);
    int SortColumn() const;
    int SortedPosition(const QString &key) const;
    void SortRows();

    QStringList m_keys;
    QList<int> m_widthTwips;
    QString m_sortKey;
    bool m_sorting = false;
    bool m_redraw = true;
    int m_lastAdded = -1;
    int m_headerColour = -1;
    QPixmap m_picture;
    PicturePlacement m_placement = PicturePlacement::Tiled;
};
