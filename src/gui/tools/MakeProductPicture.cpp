// Draws the product picture shown by the warning window (data/Cantrelo.png):
//   cantrelo-make-picture OUTPUT.png
// The picture is made for this project: a dusk sky, an open songbook whose notes rise as light,
// and the product name.

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 300;

void Sky(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0.0, QColor(0x12, 0x1E, 0x4A));
    sky.setColorAt(0.55, QColor(0x3A, 0x3E, 0x8C));
    sky.setColorAt(1.0, QColor(0xE8, 0x9A, 0x5C));
    p.fillRect(QRect(0, 0, kWidth, kHeight), sky);
    QRadialGradient glow(QPointF(kWidth * 0.30, kHeight * 0.70), 220);
    glow.setColorAt(0.0, QColor(255, 236, 170, 190));
    glow.setColorAt(1.0, QColor(255, 236, 170, 0));
    p.fillRect(QRect(0, 0, kWidth, kHeight), glow);
    // A few stars from a fixed pseudo-random sequence, so that every run draws the same picture.
    p.setPen(Qt::NoPen);
    quint32 seed = 20070101u;
    const auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(range));
    };
    for (int i = 0; i < 45; ++i) {
        const double x = next(kWidth);
        const double y = next(int(kHeight * 0.5));
        const double radius = 0.6 + next(3) * 0.35;
        p.setBrush(QColor(255, 255, 255, 70 + next(160)));
        p.drawEllipse(QPointF(x, y), radius, radius);
    }
}

void Book(QPainter &p)
{
    const QPointF spine(kWidth * 0.30, 250);
    for (int side : { -1, 1 }) {
        QPainterPath page;
        page.moveTo(spine);
        page.cubicTo(spine + QPointF(side * 40, -22), spine + QPointF(side * 85, -10),
            spine + QPointF(side * 112, -18));
        page.lineTo(spine + QPointF(side * 112, 12));
        page.cubicTo(
            spine + QPointF(side * 85, 20), spine + QPointF(side * 40, 8), spine + QPointF(0, 26));
        page.closeSubpath();
        QLinearGradient paper(spine, spine + QPointF(side * 112, 0));
        paper.setColorAt(0, QColor(0xE8, 0xDF, 0xC8));
        paper.setColorAt(1, QColor(0xFF, 0xFA, 0xEE));
        p.setPen(QPen(QColor(0x6B, 0x4A, 0x2A), 1.5));
        p.setBrush(paper);
        p.drawPath(page);
        p.setPen(QPen(QColor(0x9A, 0x8A, 0x70), 1));
        for (int line = 0; line < 4; ++line) {
            const double y = -8 + line * 6;
            p.drawLine(spine + QPointF(side * 18, y + 2), spine + QPointF(side * 98, y - 3));
        }
    }
    p.setPen(QPen(QColor(0x6B, 0x1A, 0x1A), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(spine + QPointF(-114, 16), spine + QPointF(0, 30));
    p.drawLine(spine + QPointF(0, 30), spine + QPointF(114, 16));
}

void Note(QPainter &p, QPointF at, double scale, int alpha, bool pair)
{
    const QColor ink(255, 244, 200, alpha);
    p.setPen(QPen(ink, 2.2 * scale));
    p.setBrush(ink);
    p.save();
    p.translate(at);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 6 * scale, 4.2 * scale);
    if (pair)
        p.drawEllipse(QPointF(20 * scale, -6 * scale), 6 * scale, 4.2 * scale);
    p.restore();
    const QPointF stem = at + QPointF(5.2 * scale, -2 * scale);
    p.drawLine(stem, stem + QPointF(0, -26 * scale));
    if (pair) {
        const QPointF stem2 = stem + QPointF(19 * scale, -6 * scale);
        p.drawLine(stem2, stem2 + QPointF(0, -26 * scale));
        p.setPen(QPen(ink, 4 * scale));
        p.drawLine(stem + QPointF(0, -26 * scale), stem2 + QPointF(0, -26 * scale));
    } else {
        p.drawLine(stem + QPointF(0, -26 * scale), stem + QPointF(8 * scale, -16 * scale));
    }
}

void Notes(QPainter &p)
{
    Note(p, QPointF(130, 200), 1.0, 240, false);
    Note(p, QPointF(165, 160), 0.9, 220, true);
    Note(p, QPointF(112, 128), 0.75, 190, false);
    Note(p, QPointF(178, 96), 0.65, 160, false);
    Note(p, QPointF(128, 70), 0.55, 130, true);
}

void Name(QPainter &p)
{
    QFont title(QStringLiteral("Times New Roman"));
    title.setPixelSize(58);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(title);
    const QRectF area(236, 88, 230, 70);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(area.translated(2, 2), Qt::AlignCenter, QStringLiteral("Cantrelo"));
    p.setPen(QColor(0xFF, 0xF4, 0xD8));
    p.drawText(area, Qt::AlignCenter, QStringLiteral("Cantrelo"));
    QFont year(QStringLiteral("Arial"));
    year.setPixelSize(20);
    year.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(year);
    p.setPen(QColor(0xF0, 0xC8, 0x80));
    p.drawText(QRectF(236, 150, 230, 30), Qt::AlignCenter, QStringLiteral("2007"));
    QFont motto(QStringLiteral("Arial"));
    motto.setPixelSize(13);
    motto.setItalic(true);
    p.setFont(motto);
    p.setPen(QColor(0xFF, 0xFF, 0xFF, 210));
    p.drawText(QRectF(236, 186, 230, 22), Qt::AlignCenter,
        QString::fromUtf8("Chants, projection et listes"));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: cantrelo-make-picture OUTPUT.png\n", stderr);
        return 64;
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Sky(p);
    Book(p);
    Notes(p);
    Name(p);
    p.setPen(QPen(QColor(0x0A, 0x10, 0x2A), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, kWidth - 2, kHeight - 2));
    p.end();
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
