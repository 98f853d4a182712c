#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QString>
#include <memory>
#include <vector>

class QImage;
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
    // The last few pictures are kept decoded while their files are unchanged, so that going
    // from song to song during a meeting never waits for a picture to be read again.
    bool Load(const QString &path);
    void SetTiled(bool tiled) { m_tiled = tiled; }
    bool Tiled() const { return m_tiled; }
    // The path of the picture on the slide; empty for the built-in tile.
    const QString &PicturePath() const { return m_current->path; }
    QSize PictureSize() const { return m_current->pixmap.size(); }

    // Paints the part area of a slide of that size.
    void Paint(QPainter &painter, const QRect &area, const QSize &slide);

    // The light-grey, finely patterned 100 x 100 tile the slide starts with.
    static QImage BuiltInTile();

private:
    struct Picture
    {
        QString path;
        QDateTime stamp;
        qint64 fileSize = -1;
        QPixmap pixmap;
        QPixmap stretched; // scaled once per slide size
    };
    static constexpr size_t kKeptPictures = 4;

    std::shared_ptr<Picture> m_current;
    std::vector<std::shared_ptr<Picture>> m_recent; // most recently shown first
    bool m_tiled = true;
};
