#include "settings/PrintOptions.h"

#include "util/NumberText.h"

namespace {

// 0-based place of each flag's character and of each number's first digit, in the order of the
// enumerations.
constexpr int kFlagIndex[] = { 1, 2, 6, 7, 25, 26 };
constexpr int kNumberIndex[] = { 8, 10, 12, 14, 16, 18 };

int IndexOf(PrintOptions::Flag flag)
{
    return kFlagIndex[static_cast<int>(flag)];
}

int IndexOf(PrintOptions::Number number)
{
    return kNumberIndex[static_cast<int>(number)];
}

} // namespace

PrintOptions::PrintOptions()
    : m_text(QString::fromLatin1(kDefault))
{ }

PrintOptions::PrintOptions(const QString &text)
    : m_text(text)
{ }

bool PrintOptions::IsSet(Flag flag) const
{
    const int index = IndexOf(flag);
    return index < m_text.size() && m_text[index] == u'O';
}

void PrintOptions::Set(Flag flag, bool on)
{
    SetCharAt(IndexOf(flag), on ? u'O' : u'N');
}

double PrintOptions::Value(Number number) const
{
    return NumberText::LeadingValue(QStringView(m_text).mid(IndexOf(number), 2));
}

void PrintOptions::Set(Number number, int value)
{
    const QString digits = NumberText::TwoDigits(value).right(2);
    SetCharAt(IndexOf(number), digits[0]);
    SetCharAt(IndexOf(number) + 1, digits[1]);
}

QString PrintOptions::Stored(Flag flag) const
{
    return m_text.mid(IndexOf(flag), 1);
}

QString PrintOptions::Stored(Number number) const
{
    return m_text.mid(IndexOf(number), 2);
}

void PrintOptions::SetCharAt(int index, QChar c)
{
    if (m_text.size() <= index)
        m_text = m_text.leftJustified(index + 1, u' ');
    m_text[index] = c;
}
