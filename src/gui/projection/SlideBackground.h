#pragma once

#include <QDateTime>
#include <QImage>
#include <QPixmap>
#include <QString>

class QPainter;
class QRect;

// The picture behind a slide: the built-in tile until a picture file loads, then the last
// picture that loaded. It is repeated from the top left corner ("Mosaïque") or stretched over
// the whole slide. A picture that fails to load changes nothing.
class SlideBackground
{
public:
    SlideBackground();

    // Tries to load a picture file; false (the earlier picture kept) when it cannot be read.
    // The file shown already is not decoded again while it is unchanged on disk.
    bool Load(const QString &path);
    void SetTiled(bool tiled);
    bool Tiled() const { return m_tiled; }
    // The path of the picture on the slide; empty for the built-in tile.
    const QString &PicturePath() const { return m_path; }
    const QImage &Picture() const { return m_image; }

    // Paints the part area of a slide of that size.
    void Paint(QPainter &painter, const QRect &area, const QSize &slide);

    // The light-grey, finely patterned 100 x 100 tile the slide starts with.
    static QImage BuiltInTile();

private:
    const QPixmap &Stretched(const QSize &size);

    QImage m_image;
    QPixmap m_pixmap;
    QPixmap m_stretched;
    QString m_path;
    QDateTime m_stamp;
    qint64 m_fileSize = -1;
    bool m_tiled = true;
};
