#pragma once

#include "projection/SlideView.h"

#include <QWidget>

// The slide of the projection window: a column of styled rows over the background picture,
// shown from the top row down. No row is ever selected or highlighted; the operator only
// scrolls, jumps between stanzas and changes the text size.
class Diapo : public QWidget
{
    Q_OBJECT
public:
    explicit Diapo(QWidget *parent = nullptr);

    const Slide &slide() const { return m_view.slide(); }
    SlideView &view() { return m_view; }
    SlideBackground &background() { return m_view.background(); }

    // Shows a new slide, replacing every row at once, from its first row.
    void ShowSlide(Slide &&slide);
    void ScrollUp();
    void ScrollDown();
    void NextStanza();
    void PreviousStanza();
    void Enlarge();
    void Reduce();
    // Tries a picture file; a picture that cannot be read keeps the one on the slide.
    bool LoadPicture(const QString &path);
    void SetTiled(bool tiled);

signals:
    void rightButtonPressed(const QPoint &globalPos);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    SlideView m_view;
};
