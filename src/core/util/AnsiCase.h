#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Upper case as the Windows code page does it: one character at a time, never changing a
// text's length (QString::toUpper would turn "ß" into "SS").
class AnsiCase
{
public:
    static QChar upper(QChar c);
    static QString upper(QStringView text);
};
