#pragma once

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class App;
class PictureBox;

// The warning window in the middle of the frame: a notice about the copyrights supplied with
// the database, then, after a few seconds, the product picture. It is disabled: the user
// cannot act on it. The delay is measured by a single-shot timer on the monotonic clock, so
// that it also ends when the wall clock passes midnight.
class Avertissement : public QWidget
{
    Q_OBJECT
public:
    explicit Avertissement(App &app, QWidget *parent = nullptr);

    bool ShowsPicture() const { return m_switched; }
    PictureBox &Message() const { return *m_message; }

private:
    void SwitchToPicture();

    PictureBox *m_message;
    PictureBox *m_picture;
    QPixmap m_pixmap;
    QTimer m_timer;
    bool m_switched = false;
};
