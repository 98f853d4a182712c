#include "platform/GridDelegate.h"

#include <QApplication>
#include <QPainter>

QString GridDelegate::DisplayText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

void GridDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = DisplayText(option->text);
    if (!(option->displayAlignment & Qt::AlignVertical_Mask))
        option->displayAlignment |= Qt::AlignVCenter;
}

void GridDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant raised = index.data(kRaisedColourRole);
    if (!raised.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QRect textRect
        = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(2, 0, -2, 0);
    const int flags = int(opt.displayAlignment) | Qt::TextWordWrap;
    // The relief grows with the letters, at least one pixel.
    const int offset = qMax(1, int(opt.font.pointSizeF() / 16));
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(raised.value<QColor>());
    painter->drawText(textRect.translated(offset, offset), flags, text);
    painter->setPen(opt.palette.color(QPalette::Text));
    if (const QVariant fg = index.data(Qt::ForegroundRole); fg.isValid())
        painter->setPen(fg.value<QBrush>().color());
    painter->drawText(textRect, flags, text);
    painter->restore();
}
