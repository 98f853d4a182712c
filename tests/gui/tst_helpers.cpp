// The helpers every window shares: entry boxes in upper case that select their text on focus,
// sizes in twips and Windows colours, windows that grow to a minimum size and centre themselves.

#include "GuiKeys.h"
#include "app/WindowHelpers.h"
#include "platform/Twips.h"
#include "platform/WinColour.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestHelpers : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs the typed text with what the box should show.
    void entryBoxesTurnTypedLettersToUpperCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("reference") << u"chr 12"_s << u"CHR 12"_s;
        // Each accented letter and œ, ÿ become their single capital letters.
        QTest::newRow("code page letters") << u"éàçœÿ"_s << u"ÉÀÇŒŸ"_s;
        // One character for one: a sharp s stays as it is instead of becoming "SS".
        QTest::newRow("sharp s") << u"ß"_s << u"ß"_s;
    }

    void entryBoxesTurnTypedLettersToUpperCase()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit box;
        WindowHelpers::InstallUppercase(&box);
        WindowHelpers::InstallUppercase(&box); // installing twice changes nothing
        GuiKeys::Type(&box, typed);
        QCOMPARE(box.text(), shown);
    }

    void entryBoxSelectsItsTextOnFocus()
    {
        QWidget window;
        auto *other = new QLineEdit(&window);
        auto *box = new QLineEdit(u"CHR 12"_s, &window);
        box->move(0, 40);
        WindowHelpers::SelectAllOnFocus(box);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus starts in the other box and the cursor sits mid-text with nothing selected, so a
        // full selection can only come from the focus handling.
        other->setFocus();
        box->setCursorPosition(2);
        box->deselect();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
        // QTRY_COMPARE keeps processing events until it matches or times out, so a selection made
        // after the click's own events still counts.
        QTRY_COMPARE(box->selectedText(), u"CHR 12"_s);
    }

    void twipsAndColours()
    {
        // Both ways go at 15 twips per pixel: 300 is 20, 615 is 41 and 20 is 300.
        QCOMPARE(Twips::ToPixels(300), 20);
        QCOMPARE(Twips::ToPixels(615), 41);
        QCOMPARE(Twips::FromPixels(20), 300);
        // Red goes in the low byte and blue in the third, so 12, 34, 56 packs into 0x563412.
        QCOMPARE(WinColour::FromRgb(0x12, 0x34, 0x56), 0x563412);
        QCOMPARE(WinColour::ToColor(0x563412), QColor(0x12, 0x34, 0x56));
        QCOMPARE(WinColour::FromColor(QColor(255, 255, 224)), 0xE0FFFF);
        // The complement is 16777215 (0xFFFFFF) minus the colour, so black gives white.
        QCOMPARE(WinColour::Complement(0), 16777215);
        QCOMPARE(WinColour::Complement(0x563412), 16777215 - 0x563412);
    }

    void enforceMinimumSizeNeverShrinks_data()
    {
        QTest::addColumn<QSize>("before");
        QTest::addColumn<QSize>("after");
        // 9550 twips is 636.7 pixels, shown as 637, and 7200 twips is 480; each side only grows,
        // so "too narrow" keeps its height of 700.
        QTest::newRow("too small both ways") << QSize(300, 200) << QSize(637, 480);
        QTest::newRow("too narrow") << QSize(300, 700) << QSize(637, 700);
        QTest::newRow("large enough") << QSize(900, 700) << QSize(900, 700);
    }

    void enforceMinimumSizeNeverShrinks()
    {
        QFETCH(QSize, before);
        QFETCH(QSize, after);
        QWidget window;
        window.resize(before);
        WindowHelpers::EnforceMinimumSize(&window, 9550, 7200);
        QCOMPARE(window.size(), after);
    }

    void centreOverMainWindow()
    {
        QWidget main;
        main.setGeometry(100, 100, 800, 600);
        QWidget dialog;
        dialog.resize(200, 100);
        WindowHelpers::CentreOverMainWindow(&dialog, &main);
        // Frame centres are compared, so the whole window with its frame is centred, not only its
        // client area.
        QCOMPARE(dialog.frameGeometry().center(), main.frameGeometry().center());
    }
};

QTEST_MAIN(TestHelpers)
#include "tst_helpers.moc"
