#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QWidget>

// A surface on which lines of text are printed one under the other, each with the font and
// colour in force when it was printed (the about box and the warning notice). A line may be a
// link: it is underlined, shows the hand pointer and reports its clicks.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    struct Line
    {
        QString text;
        QFont font;
        QColor colour;
        QRect rect;
        bool link = false;
    };

    explicit PictureBox(QWidget *parent = nullptr);

    void Cls();
    void SetPrintFont(
        const QString &family, double points, bool bold = false, bool underline = false);
    void SetForeColour(int rgb);
    void SetBackColour(int rgb);
    // Prints the text centred on the current line and moves to the next; returns the line index.
    int PrintCentred(const QString &text);
    // An empty line in the current font.
    void NewLine() { PrintCentred({}); }
    void SetLink(int line, bool link);
    // A picture drawn from the top-left corner under the lines (never greyed, even disabled).
    void SetPicture(const QPixmap &picture);
    const QPixmap &Picture() const { return m_picture; }
    // A thin border around the box; -1 for none.
    void SetBorder(int rgb) { m_border = rgb; }
    const QList<Line> &Lines() const { return m_lines; }
    // The size that shows every line with the margins.
    QSize ContentSize() const;
    QSize sizeHint() const override { return ContentSize(); }

signals:
    void clicked(int line);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void Layout();
    int LineAt(const QPoint &pos) const;

    QList<Line> m_lines;
    QPixmap m_picture;
    int m_border = -1;
    QFont m_font;
    QColor m_colour = Qt::black;
    int m_margin = 12;
};
