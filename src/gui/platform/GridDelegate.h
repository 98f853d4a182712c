#pragma once

#include <QStyledItemDelegate>

// Draws the grid's cells: texts with CR LF line breaks over several lines, and the raised
// lettering of the slide (the text drawn once in the raised colour, slightly offset, then on top).
class GridDelegate : public QStyledItemDelegate
{
public:
    // Item roles the grid keeps besides Qt's own.
    static constexpr int kItemDataRole = Qt::UserRole + 1;
    static constexpr int kMinHeightRole = Qt::UserRole + 2;
    static constexpr int kRaisedColourRole = Qt::UserRole + 3;

    using QStyledItemDelegate::QStyledItemDelegate;

    // A cell text as it is drawn: CR LF and lone CR become line feeds.
    static QString DisplayText(const QString &text);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
