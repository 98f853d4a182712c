// The grid every list window is made of: rows from tab-separated texts, sorting on the keyed
// column, selection, widths in twips, the striped look, the picture behind it and its events.

#include "app/SongGridMenus.h"
#include "app/WindowHelpers.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/WinColour.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads one column's text from the top row to the bottom through CellText, so the result is the
// display order; an empty grid gives an empty list.
QStringList Column(const Grid &grid, int column)
{
    QStringList cells;
    for (int r = 0; r < grid.RowCount(); ++r)
        cells.append(grid.CellText(r, column));
    return cells;
}

// A two-column song list whose first column is keyed "Titre".
void MakeTitleGrid(Grid &grid)
{
    // Column 0 gets the key "Titre" and the sort key names the same key, so any ordering goes on
    // the titles; column 1's key "Numero" is never the sort key here, and whether rows are ordered
    // is left to SetSorting.
    grid.SetColumns({ u"Titre"_s, u"N°"_s });
    grid.SetColumnKey(0, u"Titre"_s);
    grid.SetColumnKey(1, u"Numero"_s);
    grid.SetSortKey(u"Titre"_s);
}

} // namespace

class TestGrid : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the rows added before SetSorting, the flag passed to it, the rows added
    // afterwards, and the titles expected in the first column.
    void sorting_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("sortAfterBefore");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("expected");

        // The titles arrive unordered; turning sorting on reorders them ignoring case and accents,
        // so abeille < Été < ZÈBRE.
        QTest::newRow("switching on sorts once")
            << QStringList { u"ZÈBRE\t3"_s, u"abeille\t1"_s, u"Été\t2"_s } << true << QStringList {}
            << QStringList { u"abeille"_s, u"Été"_s, u"ZÈBRE"_s };
        QTest::newRow("kept sorted while on")
            << QStringList { u"MER\t1"_s, u"CIEL\t2"_s } << true
            << QStringList { u"DOUX\t3"_s, u"ALLÉLUIA\t4"_s, u"TERRE\t5"_s }
            << QStringList { u"ALLÉLUIA"_s, u"CIEL"_s, u"DOUX"_s, u"MER"_s, u"TERRE"_s };
        QTest::newRow("off: rows stay where they came")
            << QStringList { u"MER\t1"_s, u"CIEL\t2"_s } << false << QStringList { u"AMEN\t3"_s }
            << QStringList { u"MER"_s, u"CIEL"_s, u"AMEN"_s };
        // Three GLOIRE rows arrive as numbers 1, 3 and 4; sorting checks column 1 for this tag to
        // prove they keep that order.
        QTest::newRow("equal keys keep their arrival order")
            << QStringList { u"GLOIRE\t1"_s, u"AMEN\t2"_s, u"GLOIRE\t3"_s } << true
            << QStringList { u"GLOIRE\t4"_s }
            << QStringList { u"AMEN"_s, u"GLOIRE"_s, u"GLOIRE"_s, u"GLOIRE"_s };
        // Folding makes ECOLE, École and école one key, broken by the cell text (plain E, then É,
        // then é), and Œ folds to OE, giving oeil < OEUF < Œuvre.
        QTest::newRow("accents and case fold, the cell breaks ties")
            << QStringList { u"Œuvre\t1"_s, u"école\t2"_s, u"OEUF\t3"_s, u"École\t4"_s,
                   u"oeil\t5"_s, u"ECOLE\t6"_s }
            << true << QStringList {}
            << QStringList { u"ECOLE"_s, u"École"_s, u"école"_s, u"oeil"_s, u"OEUF"_s, u"Œuvre"_s };
    }

    // Rows are added both before and after the flag is set, so one test covers a one-off reorder
    // and insertion into a grid that is already sorted.
    void sorting()
    {
        QFETCH(QStringList, before);
        QFETCH(bool, sortAfterBefore);
        QFETCH(QStringList, after);
        QFETCH(QStringList, expected);
        Grid grid;
        MakeTitleGrid(grid);
        for (const QString &row : before)
            grid.AddRow(row);
        grid.SetSorting(sortAfterBefore);
        for (const QString &row : after)
            grid.AddRow(row);
        QCOMPARE(Column(grid, 0), expected);
        // Only the equal-keys row checks the numbers: 2, 1, 3, 4 shows AMEN moved up while the
        // GLOIRE rows stayed in arrival order, which is a stable sort.
        if (qstrcmp(QTest::currentDataTag(), "equal keys keep their arrival order") == 0)
            QCOMPARE(Column(grid, 1), (QStringList { u"2"_s, u"1"_s, u"3"_s, u"4"_s }));
    }

    // Each row gives the row selected before the key, the typed text, the capitals flag passed to
    // AttachTypeAhead and the row expected afterwards.
    void typeAhead_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("upperCaseCell");
        QTest::addColumn<int>("expected");
        // Rows: AMEN, avec, BÉNI, AUBE, CIEL, ÉLU.
        QTest::newRow("next row after the selected one") << 0 << u"a"_s << false << 3;
        // No row after AUBE starts with A, so the search wraps to the top and stops on AMEN at 0.
        QTest::newRow("round from the top") << 3 << u"a"_s << false << 0;
        // With the flag on, lowercase "avec" at row 1 counts as a match for "a".
        QTest::newRow("cells in capitals when asked") << 0 << u"a"_s << true << 1;
        // "é" matches only ÉLU at 5; the unaccented rows do not count.
        QTest::newRow("accented letter") << 0 << u"é"_s << false << 5;
        // Nothing starts with Z, so the selection stays on CIEL at 4.
        QTest::newRow("no such row: nothing moves") << 4 << u"z"_s << false << 4;
        // With no selection (-1) the search starts at row 0; the first C is CIEL at 4.
        QTest::newRow("nothing selected: from the top") << -1 << u"c"_s << false << 4;
    }

    void typeAhead()
    {
        QFETCH(int, selected);
        QFETCH(QString, typed);
        QFETCH(bool, upperCaseCell);
        QFETCH(int, expected);
        Grid grid;
        grid.SetColumns({ u"N°"_s, u"Titre"_s });
        for (const QString &title :
            { u"AMEN"_s, u"avec"_s, u"BÉNI"_s, u"AUBE"_s, u"CIEL"_s, u"ÉLU"_s })
            grid.AddRow(u"1\t"_s + title);
        // The type-ahead reads column 1, the titles, because column 0 holds "1" on every row.
        SongGridMenus::AttachTypeAhead(grid, 1, upperCaseCell);
        grid.SetSelectedRow(selected);
        // The event has key code 0 and carries only its text, so the type-ahead has to go by the
        // text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(&grid, &press);
        QCOMPARE(grid.SelectedRow(), expected);
    }

    // Turning sorting on moves whole rows: AUBE's item data, background and selection all follow
    // it from row 1 to row 0.
    void sortedRowsKeepTheirDataAndLook()
    {
        Grid grid;
        MakeTitleGrid(grid);
        grid.SetItemData(grid.AddRow(u"SOLEIL\t7"_s), 70);
        const int second = grid.AddRow(u"AUBE\t8"_s);
        grid.SetItemData(second, 80);
        grid.SetRowBackground(second, 0x00FF00);
        grid.SetSelectedRow(second);
        grid.SetSorting(true);
        QCOMPARE(grid.RowText(0), u"AUBE\t8"_s);
        QCOMPARE(grid.ItemData(0), qint16(80));
        QCOMPARE(grid.ItemData(1), qint16(70));
        // Column 1 is checked, so the row background is shown to reach cells other than the first.
        QCOMPARE(grid.CellBackground(0, 1), 0x00FF00);
        QCOMPARE(grid.SelectedRow(), 0);
        // The index of the row just added is its sorted place.
        QCOMPARE(grid.AddRow(u"MIDI\t9"_s), 1);
        // MIDI sorts between AUBE and SOLEIL, so AddRow and LastAddedRow both give 1, not the
        // append position 2.
        QCOMPARE(grid.LastAddedRow(), 1);
    }

    // Tabs split a row into cells, while a CR LF stays inside its cell instead of starting a new
    // row.
    void rowsFromTabSeparatedText()
    {
        Grid grid;
        grid.SetColumns({ u"Clé"_s, u"Titre"_s, u"N°"_s });
        grid.AddRow(u"Ré\tUN"_s); // a missing cell is empty
        grid.AddRow(u"Sol\tDEUX\r\nsuite\t12"_s);
        grid.AddRow(u"a\tb\tc\td"_s); // an extra cell adds a column, nothing is dropped
        QCOMPARE(grid.RowCount(), 3);
        QCOMPARE(grid.CellText(0, 2), QString());
        QCOMPARE(grid.CellText(1, 1), u"DEUX\r\nsuite"_s);
        // The extra cell of the third row made four columns, so row 1 is joined with tabs and its
        // empty fourth cell leaves a trailing tab.
        QCOMPARE(grid.RowText(1), u"Sol\tDEUX\r\nsuite\t12\t"_s);
        QCOMPARE(grid.CellText(2, 3), u"d"_s);
        QVERIFY2(grid.rowHeight(1) > grid.rowHeight(0), "a two-line cell grows in height");
        // Striping never clips a multi-line row.
        WindowHelpers::StripeRows(grid);
        QVERIFY(grid.rowHeight(1) > grid.rowHeight(0));
        // Single-line rows get 300 twips, which is 20 pixels at 15 twips per pixel.
        QCOMPARE(grid.RowHeightTwips(0), 300);
        // Larger letters make the row taller, never clipped.
        const int before = grid.rowHeight(0);
        // The 24.5-point size is kept exactly on the cell's item, not rounded to a whole point.
        grid.SetRowFont(0, { u"Arial"_s, 24.5, true, false });
        QVERIFY(grid.rowHeight(0) > before);
        QCOMPARE(grid.item(0, 1)->font().pointSizeF(), 24.5);
        // Removing row 0 moves "Sol" up to index 0.
        grid.RemoveRow(0);
        QCOMPARE(grid.CellText(0, 0), u"Sol"_s);
        // Clear drops the rows but keeps all four columns, including the one added by the extra
        // cell.
        grid.Clear();
        QCOMPARE(grid.RowCount(), 0);
        QCOMPARE(grid.columnCount(), 4);
    }

    // In the default mode a new selection replaces the old one, Multiple adds rows to it, and None
    // cancels every click.
    void selection()
    {
        Grid grid;
        grid.SetColumns({ u"Titre"_s });
        for (const auto &t : { u"A"_s, u"B"_s, u"C"_s, u"D"_s })
            grid.AddRow(t);
        // A new grid reports no selection as -1.
        QCOMPARE(grid.SelectedRow(), -1);
        grid.SetSelectedRow(2);
        grid.SetSelectedRow(1);
        QCOMPARE(grid.SelectedRows(), QList<int> { 1 });

        // Switching to Multiple keeps row 1 selected, and SetRowSelected adds row 3 to it.
        grid.SetSelection(Grid::Selection::Multiple);
        grid.SetRowSelected(3, true);
        QCOMPARE(grid.SelectedRows(), (QList<int> { 1, 3 }));
        grid.SelectAllRows(true);
        QCOMPARE(grid.SelectedRows().size(), 4);
        grid.SelectAllRows(false);
        QVERIFY(grid.SelectedRows().isEmpty());

        // The slide: a selection is cancelled as soon as it is made.
        grid.SetSelection(Grid::Selection::None);
        // The None case needs a shown, exposed window so that a real mouse click goes through the
        // viewport.
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QRect row = grid.visualItemRect(grid.item(2, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(grid.SelectedRow(), -1);
    }

    // Sixty rows do not fit in 150 pixels, so the view can scroll and show row 20 at the top, and
    // FirstVisibleRow reports it.
    void firstVisibleRow()
    {
        Grid grid;
        grid.SetColumns({ u"Ligne"_s });
        for (int i = 0; i < 60; ++i)
            grid.AddRow(QString::number(i));
        grid.resize(200, 150);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QCOMPARE(grid.FirstVisibleRow(), 0);
        grid.SetFirstVisibleRow(20);
        QCOMPARE(grid.FirstVisibleRow(), 20);
    }

    void columnsHeaderAndKeys()
    {
        Grid grid;
        MakeTitleGrid(grid);
        grid.SetColumnWidthTwips(0, 4321);
        grid.SetColumnWidthTwips(1, 800);
        QCOMPARE(grid.ColumnWidthTwips(0), 4321);
        // The twips width is kept exactly as given (4321), while the column's pixel width is its
        // conversion.
        QCOMPARE(grid.columnWidth(0), Twips::ToPixels(4321));
        // 800 twips at 15 twips per pixel is 53.3, shown as 53 pixels.
        QCOMPARE(grid.columnWidth(1), 53);
        QCOMPARE(grid.ColumnKey(0), u"Titre"_s);
        // Asking for the key of a column that does not exist gives an empty string instead of
        // failing.
        QCOMPARE(grid.ColumnKey(5), QString());
        grid.SetHeaderColour(0xC0C0C0);
        QCOMPARE(grid.HeaderColour(), 0xC0C0C0);
        QCOMPARE(grid.horizontalHeaderItem(1)->text(), u"N°"_s);
    }

    void stripedRows()
    {
        Grid grid;
        grid.SetColumns({ u"Titre"_s, u"N°"_s });
        for (int i = 0; i < 5; ++i)
            grid.AddRow(u"Chant\t"_s + QString::number(i));
        // Redrawing is turned off first; the Redraw check shows that StripeRows leaves it back on.
        grid.SetRedraw(false);
        WindowHelpers::StripeRows(grid);
        QVERIFY(grid.Redraw());
        // Stripes start at row 0, so of five rows 0, 2 and 4 are coloured and 1 and 3 white;
        // column 1 shows the colour covers more than the first cell.
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(grid.RowHeightTwips(r), 300);
            // Light yellow (red FF, green FF, blue E0) first, then white.
            QCOMPARE(grid.CellBackground(r, 1), r % 2 == 0 ? 0xE0FFFF : 0xFFFFFF);
        }
        // The integer holds red in its low byte and blue in its third byte, so 0xE0FFFF becomes
        // red FF, green FF, blue E0.
        QCOMPARE(WinColour::ToColor(0xE0FFFF), QColor(0xFF, 0xFF, 0xE0));
    }

    void hintPictureBehindAnEmptyGrid()
    {
        // The grid has no rows and is never shown; grab still renders it, with the picture centred
        // in the viewport.
        Grid grid;
        grid.SetColumns({ u"Titre"_s });
        grid.resize(400, 300);
        QPixmap hint(80, 40);
        hint.fill(Qt::red);
        grid.SetPicture(hint, Grid::PicturePlacement::Hint);
        const QImage shown = grid.grab().toImage();
        const QPoint centre = grid.viewport()->geometry().center();
        QCOMPARE(shown.pixelColor(centre), QColor(Qt::red));
        // A point 3 pixels in from the viewport's corner lies outside the 80 by 40 picture, so it
        // must not be red.
        QVERIFY(shown.pixelColor(grid.viewport()->geometry().topLeft() + QPoint(3, 3))
            != QColor(Qt::red));
        grid.RemovePicture();
        QVERIFY(!grid.HasPicture());
        // Once the picture is removed, the viewport centre is no longer red.
        QVERIFY(grid.grab().toImage().pixelColor(centre) != QColor(Qt::red));
    }

    void events()
    {
        Grid grid;
        grid.SetColumns({ u"Titre"_s, u"N°"_s });
        grid.AddRow(u"UN\t1"_s);
        grid.AddRow(u"DEUX\t2"_s);
        grid.resize(300, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy pressed(&grid, &Grid::mouseButtonPressed);
        QSignalSpy doubleClicked(&grid, &Grid::rowDoubleClicked);
        QSignalSpy ctrlK(&grid, &Grid::ctrlKPressed);
        QSignalSpy keys(&grid, &Grid::keyPressed);

        const QPoint second = grid.visualItemRect(grid.item(1, 0)).center();
        QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, second);
        QCOMPARE(pressed.size(), 1);
        // The first value is 2, the value of Qt::RightButton, and the second is 1, the row of the
        // clicked item.
        QCOMPARE(pressed[0], (QVariantList { 2, 1 }));
        // A right click also selects the row under the pointer.
        QCOMPARE(grid.SelectedRow(), 1);

        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(doubleClicked.size(), 1);
        QCOMPARE(doubleClicked[0][0].toInt(), 1);

        // Ctrl+K is consumed; other keys (the modifiers' own presses too) reach the window.
        const auto keysK = [&keys] {
            return std::count_if(keys.begin(), keys.end(),
                [](const QVariantList &k) { return k[0].toInt() == Qt::Key_K; });
        };
        // Plain Ctrl+K emits ctrlKPressed and sends no K to keyPressed.
        QTest::keyClick(&grid, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(ctrlK.size(), 1);
        QCOMPARE(keysK(), 0);
        // With Shift added, the press is not taken as Ctrl+K: ctrlKPressed stays at 1 and the K
        // reaches keyPressed.
        QTest::keyClick(&grid, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ctrlK.size(), 1);
        QCOMPARE(keysK(), 1);
        QTest::keyClick(&grid, Qt::Key_A);
        // The third argument of keyPressed is the key's text, "a" for an unshifted A.
        QCOMPARE(keys.constLast()[2].toString(), u"a"_s);
    }
};

QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
