#pragma once

#include <QObject>
#include <functional>

class QLabel;
class QScrollBar;
class QWidget;

// A horizontal scroll bar with the label beside it that shows its value after every change:
// the number itself, or a text made from it (millimetres for the offsets).
class SizeBar : public QObject
{
    Q_OBJECT
public:
    using Format = std::function<QString(int)>;

    SizeBar(QWidget *parent, const QString &barName, const QString &labelName, int minimum,
        int maximum, int initial, Format format = {});

    QScrollBar *bar() const { return m_bar; }
    QLabel *label() const { return m_label; }
    int Value() const;
    // A value outside the range leaves the bar where it is.
    void SetValue(int value);

private:
    void Refresh();

    QScrollBar *m_bar;
    QLabel *m_label;
    Format m_format;
};
