#include "app/Pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kIcon = 32;

// A transparent picture that paint draws on with smoothed lines and text.
template <typename Paint> QPixmap Drawn(Paint paint, int width = kIcon, int height = kIcon)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paint(p);
    p.end();
    return pixmap;
}

const QColor kDarkBlue(0x1A, 0x2F, 0x6B);
const QColor kDarkRed(0x8B, 0x1A, 0x1A);
const QColor kSoftInk(0x80, 0x88, 0x98);

// The key caps "Ctrl", "+" and "K" centred on centre; the pen is left in the ink.
void DrawCtrlKCaps(QPainter &p, int centre)
{
    QFont keyFont(QStringLiteral("Arial"));
    keyFont.setPointSizeF(11);
    keyFont.setBold(true);
    p.setFont(keyFont);
    // Ctrl, a gap, the plus sign, a gap, K: 134 pixels centred.
    const int start = centre - 67;
    const QRectF ctrl(start, 6, 62, 34);
    const QRectF plus(start + 70, 6, 16, 34);
    const QRectF k(start + 94, 6, 40, 34);
    for (const QRectF &cap : { ctrl, k }) {
        p.setPen(QPen(kSoftInk, 1.5));
        p.setBrush(QColor(0xF4, 0xF5, 0xF8));
        p.drawRoundedRect(cap, 5, 5);
        p.setPen(QPen(QColor(0xD0, 0xD4, 0xDC), 1));
        p.drawLine(cap.bottomLeft() + QPointF(5, -3), cap.bottomRight() + QPointF(-5, -3));
    }
    p.setPen(kSoftInk);
    p.drawText(ctrl, Qt::AlignCenter, QStringLiteral("Ctrl"));
    p.drawText(k, Qt::AlignCenter, QStringLiteral("K"));
    p.drawText(plus, Qt::AlignCenter, QStringLiteral("+"));
}

} // namespace

QPixmap Pictures::IconeVoir()
{
    // A projection screen on its stand, lines of lyrics on it.
    return Drawn([](QPainter &p) {
        p.setPen(QPen(kDarkBlue, 2));
        p.drawLine(16, 24, 16, 30);
        p.drawLine(10, 30, 22, 30);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(3, 4, 26, 19), 2, 2);
        p.setPen(QPen(QColor(0x40, 0x60, 0xB0), 2));
        for (int y : { 9, 13, 17 })
            p.drawLine(8, y, y == 17 ? 18 : 24, y);
    });
}

QPixmap Pictures::PictureImprimante()
{
    return Drawn([](QPainter &p) {
        p.setPen(QPen(Qt::darkGray, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(0x70, 0x78, 0x88));
        p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 19, 16, 10));
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        for (int y : { 23, 26 })
            p.drawLine(11, y, 21, y);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x40, 0xD0, 0x40));
        p.drawEllipse(QPointF(25, 15.5), 1.5, 1.5);
    });
}

QPixmap Pictures::IconeRecueil()
{
    // A closed songbook, dark red, a note on its cover.
    return Drawn([](QPainter &p) {
        p.setPen(QPen(QColor(0x50, 0x10, 0x10), 1.5));
        p.setBrush(QColor(0xF4, 0xEE, 0xDC));
        p.drawRect(QRectF(8, 5, 19, 24));
        p.setBrush(kDarkRed);
        p.drawRoundedRect(QRectF(5, 3, 19, 24), 2, 2);
        p.setPen(QPen(QColor(0xF0, 0xD0, 0x60), 1.5));
        p.setBrush(QColor(0xF0, 0xD0, 0x60));
        p.drawEllipse(QPointF(13, 19), 2.5, 2);
        p.drawLine(QPointF(15.3, 19), QPointF(15.3, 9));
        p.drawLine(QPointF(15.3, 9), QPointF(19, 11));
    });
}

QPixmap Pictures::IconeListe()
{
    return Drawn([](QPainter &p) {
        p.setPen(QPen(Qt::darkGray, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(5, 3, 22, 26));
        for (int y : { 9, 15, 21 }) {
            p.setPen(Qt::NoPen);
            p.setBrush(kDarkBlue);
            p.drawEllipse(QPointF(10, y), 1.8, 1.8);
            p.setPen(QPen(kDarkBlue, 1.5));
            p.drawLine(14, y, 23, y);
        }
    });
}

QPixmap Pictures::IconeRechercher()
{
    return Drawn([](QPainter &p) {
        p.setPen(QPen(QColor(0x50, 0x30, 0x10), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(19, 19, 28, 28);
        p.setPen(QPen(kDarkBlue, 2.5));
        p.setBrush(QColor(0xD8, 0xE8, 0xFF));
        p.drawEllipse(QPointF(13, 13), 9, 9);
    });
}

QPixmap Pictures::IconeSortie()
{
    // An open door and an arrow leaving through it.
    return Drawn([](QPainter &p) {
        p.setPen(QPen(QColor(0x50, 0x30, 0x10), 1.5));
        p.setBrush(QColor(0xE8, 0xE0, 0xD0));
        p.drawRect(QRectF(4, 3, 16, 26));
        QPainterPath door;
        door.moveTo(4, 3);
        door.lineTo(13, 7);
        door.lineTo(13, 31);
        door.lineTo(4, 29);
        door.closeSubpath();
        p.setBrush(QColor(0x9B, 0x5B, 0x2B));
        p.drawPath(door);
        p.setPen(QPen(kDarkRed, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(16, 16, 29, 16);
        p.drawLine(24, 11, 29, 16);
        p.drawLine(24, 21, 29, 16);
    });
}

QString Pictures::CtrlKHintText()
{
    return QStringLiteral("Séquence de touches Ctrl + K pour imprimer ou exporter la grille");
}

QPixmap Pictures::Picture_CtrlK()
{
    // Two key caps over the sentence, in soft colours: it sits behind an empty grid.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    font.setItalic(true);
    const int width = QFontMetrics(font).horizontalAdvance(CtrlKHintText()) + 24;
    return Drawn(
        [&](QPainter &p) {
            DrawCtrlKCaps(p, width / 2);
            p.setFont(font);
            p.drawText(QRectF(0, 48, width, 24), Qt::AlignCenter, CtrlKHintText());
        },
        width, 78);
}
