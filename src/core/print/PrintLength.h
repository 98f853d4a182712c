#pragma once

#include <QString>
#include <optional>

// Lengths as the print layer takes them: a number with a point as decimal separator followed by
// "mm" or "cm" ("55.8mm", "1.5cm"), whatever the system's decimal separator.
class PrintLength
{
public:
    // Millimetres; nothing for any other text (a comma, a missing unit, a negative number).
    static std::optional<double> ToMm(const QString &text);
};
