#include "util/NumberText.h"

#include <cmath>
#include <limits>

namespace {

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads digits from pos on, appending them to out; returns how many were read.
int ReadDigits(QStringView text, qsizetype &pos, QString &out)
{
    int count = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        out.append(text[pos++]);
        ++count;
    }
    return count;
}

template <typename T> std::optional<T> RoundTo(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value); // the default rounding mode: halves to even
    if (rounded < double(std::numeric_limits<T>::min())
        || rounded > double(std::numeric_limits<T>::max()))
        return std::nullopt;
    return T(rounded);
}

} // namespace

bool NumberText::IsNumeric(QStringView text)
{
    qsizetype pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-'))
        ++pos;
    QString digits;
    int count = ReadDigits(text, pos, digits);
    if (pos < text.size() && (text[pos] == u'.' || text[pos] == u',')) {
        ++pos;
        count += ReadDigits(text, pos, digits);
    }
    if (count == 0)
        return false;
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-'))
            ++pos;
        if (ReadDigits(text, pos, digits) == 0)
            return false;
    }
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    return pos == text.size();
}

double NumberText::LeadingValue(QStringView text)
{
    // Blanks are skipped everywhere, as the classic Val() does ("1 2" reads 12).
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (!IsBlank(c) && c != u'\n' && c != u'\r')
            compact.append(c);
    }
    qsizetype pos = 0;
    QString number;
    if (pos < compact.size() && (compact[pos] == u'+' || compact[pos] == u'-'))
        number.append(compact[pos++]);
    int count = ReadDigits(compact, pos, number);
    if (pos < compact.size() && compact[pos] == u'.') {
        number.append(compact[pos++]);
        count += ReadDigits(compact, pos, number);
    }
    if (count == 0)
        return 0.0;
    if (pos + 1 < compact.size() && (compact[pos] == u'e' || compact[pos] == u'E')) {
        qsizetype expPos = pos + 1;
        QString exponent = QStringLiteral("e");
        if (compact[expPos] == u'+' || compact[expPos] == u'-')
            exponent.append(compact[expPos++]);
        if (ReadDigits(compact, expPos, exponent) > 0)
            number.append(exponent);
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0.0;
}

std::optional<qint32> NumberText::ToInt32(double value)
{
    return RoundTo<qint32>(value);
}

std::optional<qint16> NumberText::ToInt16(double value)
{
    return RoundTo<qint16>(value);
}

QString NumberText::Hashes(qint64 value)
{
    return value == 0 ? QString() : QString::number(value);
}

QString NumberText::TwoDigits(qint64 value)
{
    if (value < 0)
        return QStringLiteral("-") + TwoDigits(-value);
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString NumberText::Plain(qint64 value)
{
    return QString::number(value);
}

QString NumberText::SignBlank(qint64 value)
{
    return value < 0 ? QString::number(value) : QStringLiteral(" ") + QString::number(value);
}
