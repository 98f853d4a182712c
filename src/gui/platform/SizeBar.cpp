#include "platform/SizeBar.h"

#include <QLabel>
#include <QScrollBar>

SizeBar::SizeBar(QWidget *parent, const QString &barName, const QString &labelName, int minimum,
    int maximum, int initial, Format format)
    : QObject(parent)
    , m_bar(new QScrollBar(Qt::Horizontal, parent))
    , m_label(new QLabel(parent))
    , m_format(std::move(format))
{
    m_bar->setObjectName(barName);
    m_label->setObjectName(labelName);
    m_bar->setRange(minimum, maximum);
    m_bar->setPageStep(5);
    m_bar->setValue(initial);
    m_bar->setMinimumWidth(160);
    m_label->setMinimumWidth(60);
    connect(m_bar, &QScrollBar::valueChanged, this, &SizeBar::Refresh);
    Refresh();
}

int SizeBar::Value() const
{
    return m_bar->value();
}

void SizeBar::SetValue(int value)
{
    if (value >= m_bar->minimum() && value <= m_bar->maximum())
        m_bar->setValue(value);
    Refresh();
}

void SizeBar::Refresh()
{
    const int value = m_bar->value();
    m_label->setText(m_format ? m_format(value) : QString::number(value));
}
