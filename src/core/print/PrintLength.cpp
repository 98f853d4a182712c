/*
 * Reads print-layer lengths with a fixed pattern and the C locale, so a point is the decimal
 * separator on any system; centimetres are multiplied by ten.
 */
#include "print/PrintLength.h"

#include <QLocale>
#include <QRegularExpression>

std::optional<double> PrintLength::ToMm(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d*(?:\\.\\d*)?)\\s*(mm|cm)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QLocale::c().toDouble(match.captured(1), &ok);
    if (!ok)
        return std::nullopt;
    return match.captured(2).compare(QStringLiteral("cm"), Qt::CaseInsensitive) == 0 ? value * 10
                                                                                     : value;
}
