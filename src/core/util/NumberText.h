#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The rules by which the program reads numbers out of texts and writes numbers into texts and
// file names. Kept in one place so that a number typed in a box, read from a settings line or
// written into a file name always follows the same conventions.
class NumberText
{
public:
    // Blanks around, an optional sign, digits with an optional decimal part ("." or ","), an
    // optional exponent. At least one digit.
    static bool IsNumeric(QStringView text);
    // The number a text starts with, blanks skipped; 0 when it starts with none ("12abc" -> 12).
    static double LeadingValue(QStringView text);
    // Rounds halves to even, as conversions to whole numbers do; nothing when out of range.
    static std::optional<qint32> ToInt32(double value);
    static std::optional<qint16> ToInt16(double value);
    // "####" and "#####": plain decimal, nothing at all for 0.
    static QString Hashes(qint64 value);
    // "00": at least two digits.
    static QString TwoDigits(qint64 value);
    // "##0": plain decimal, "0" for 0.
    static QString Plain(qint64 value);
    // The conversion that keeps a place for the sign: " 125", "-3".
    static QString SignBlank(qint64 value);
};
