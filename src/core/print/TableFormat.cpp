#include "print/TableFormat.h"

#include <QtMath>

TableFormat TableFormat::FromTwips(const QList<int> &widths)
{
    TableFormat table;
    qint64 total = 0;
    for (int width : widths)
        total += qBound(0, width, kWidestColumnTwips) + kColumnGapTwips;
    table.portrait = total < kLandscapeFromTwips;
    const double usable = table.portrait ? 19 : 27;
    QStringList columns;
    for (int width : widths) {
        const double cm = usable * (qBound(0, width, kWidestColumnTwips) + kColumnGapTwips) / total;
        table.widthsCm.append(cm);
        columns.append(u'^' + Centimetres(cm) + QStringLiteral("cm"));
    }
    table.format = columns.join(u'|');
    return table;
}

QString TableFormat::Centimetres(double cm)
{
    const qint64 hundredths = qint64(std::floor(cm * 100 + 0.5));
    QString text = hundredths >= 100 ? QString::number(hundredths / 100) : QString();
    const int rest = int(hundredths % 100);
    if (rest != 0) {
        text += u'.' + QString::number(rest / 10);
        if (rest % 10 != 0)
            text += QString::number(rest % 10);
    }
    return text.isEmpty() ? QStringLiteral("0") : text;
}
