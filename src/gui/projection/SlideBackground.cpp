#include "SlideBackground.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>

SlideBackground::SlideBackground()
    : m_image(BuiltInTile())
    , m_pixmap(QPixmap::fromImage(m_image))
{ }

bool SlideBackground::Load(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return false;
    if (info.absoluteFilePath() == m_path && info.lastModified() == m_stamp
        && info.size() == m_fileSize)
        return true;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull())
        return false;
    m_image = std::move(image);
    m_pixmap = QPixmap::fromImage(m_image);
    m_stretched = QPixmap();
    m_path = info.absoluteFilePath();
    m_stamp = info.lastModified();
    m_fileSize = info.size();
    return true;
}

void SlideBackground::SetTiled(bool tiled)
{
    m_tiled = tiled;
}

void SlideBackground::Paint(QPainter &painter, const QRect &area, const QSize &slide)
{
    if (m_tiled)
        painter.drawTiledPixmap(area, m_pixmap, area.topLeft());
    else
        painter.drawPixmap(area, Stretched(slide), area);
}

const QPixmap &SlideBackground::Stretched(const QSize &size)
{
    // Scaled once per picture and size, so that scrolling only copies pixels.
    if (m_stretched.size() != size)
        m_stretched = m_pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return m_stretched;
}

QImage SlideBackground::BuiltInTile()
{
    // A fine paper grain: light grey with a fixed sprinkle of slightly lighter and darker
    // pixels, the same at every start, and seamless since each pixel is independent.
    QImage tile(100, 100, QImage::Format_RGB32);
    QRandomGenerator grain(20070101);
    for (int y = 0; y < tile.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(tile.scanLine(y));
        for (int x = 0; x < tile.width(); ++x) {
            const int level = 214 + int(grain.bounded(13)) - ((x + y) % 4 == 0 ? 4 : 0);
            line[x] = qRgb(level, level, level + 2);
        }
    }
    return tile;
}
