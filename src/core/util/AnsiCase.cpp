#include "util/AnsiCase.h"

QChar AnsiCase::upper(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return QChar(char16_t(u - 0x20));
    if (u < 0x80)
        return c;
    if ((u >= 0xE0 && u <= 0xFE) && u != 0xF7)
        return QChar(char16_t(u - 0x20));
    switch (u) {
    case 0xFF:
        return QChar(char16_t(0x178)); // ÿ -> Ÿ
    case 0x153:
        return QChar(char16_t(0x152)); // œ -> Œ
    case 0x161:
        return QChar(char16_t(0x160)); // š -> Š
    case 0x17E:
        return QChar(char16_t(0x17D)); // ž -> Ž
    case 0xB5:
    case 0xDF:
        return c; // µ and ß have no one-character capital in the code page
    default:
        break;
    }
    const QChar up = c.toUpper();
    return up.isNull() ? c : up;
}

QString AnsiCase::upper(QStringView text)
{
    QString out(text.size(), Qt::Uninitialized);
    QChar *p = out.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        p[i] = upper(text[i]);
    return out;
}
