#include "projection/SlideBackground.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>

SlideBackground::SlideBackground()
    : m_current(std::make_shared<Picture>())
{
    m_current->pixmap = QPixmap::fromImage(BuiltInTile());
}

bool SlideBackground::Load(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return false;
    const QString absolute = info.absoluteFilePath();
    for (auto it = m_recent.begin(); it != m_recent.end(); ++it) {
        const Picture &kept = **it;
        if (kept.path == absolute && kept.stamp == info.lastModified()
            && kept.fileSize == info.size()) {
            m_current = *it;
            std::rotate(m_recent.begin(), it, it + 1);
            return true;
        }
    }
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    auto picture = std::make_shared<Picture>();
    picture->path = absolute;
    picture->stamp = info.lastModified();
    picture->fileSize = info.size();
    picture->pixmap = QPixmap::fromImage(image);
    m_recent.insert(m_recent.begin(), picture);
    if (m_recent.size() > kKeptPictures)
        m_recent.pop_back();
    m_current = picture;
    return true;
}

void SlideBackground::Paint(QPainter &painter, const QRect &area, const QSize &slide)
{
    Picture &picture = *m_current;
    if (m_tiled) {
        painter.drawTiledPixmap(area, picture.pixmap, area.topLeft());
        return;
    }
    // Scaled once per picture and size, so that scrolling only copies pixels.
    if (picture.stretched.size() != slide)
        picture.stretched
            = picture.pixmap.scaled(slide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawPixmap(area, picture.stretched, area);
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
