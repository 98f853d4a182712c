#include "projection/Diapo.h"

#include <QMouseEvent>
#include <QPainter>

Diapo::Diapo(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Diapo"));
    // Every pixel is painted: no background fill first, so nothing flickers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void Diapo::ShowSlide(Slide &&slide)
{
    m_view.SetSlide(std::move(slide));
    update();
}

void Diapo::ScrollUp()
{
    m_view.slide().ScrollUp();
    update();
}

void Diapo::ScrollDown()
{
    m_view.slide().ScrollDown();
    update();
}

void Diapo::NextStanza()
{
    if (m_view.slide().NextStanza())
        update();
}

void Diapo::PreviousStanza()
{
    if (m_view.slide().PreviousStanza())
        update();
}

void Diapo::Enlarge()
{
    m_view.slide().Enlarge();
    m_view.RowsResized();
    update();
}

void Diapo::Reduce()
{
    m_view.slide().Reduce();
    m_view.RowsResized();
    update();
}

bool Diapo::LoadPicture(const QString &path)
{
    const bool loaded = background().Load(path);
    if (loaded)
        update();
    return loaded;
}

void Diapo::SetTiled(bool tiled)
{
    background().SetTiled(tiled);
    update();
}

void Diapo::paintEvent(QPaintEvent *event)
{
    m_view.SetWidth(width());
    QPainter painter(this);
    m_view.Paint(painter, event->rect(), size());
}

void Diapo::resizeEvent(QResizeEvent *event)
{
    m_view.SetWidth(width());
    QWidget::resizeEvent(event);
}

void Diapo::mousePressEvent(QMouseEvent *event)
{
    // A click never selects a row; the right button opens the projection menu.
    if (event->button() == Qt::RightButton)
        emit rightButtonPressed(event->globalPosition().toPoint());
    event->accept();
}

void Diapo::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    event->accept();
}
