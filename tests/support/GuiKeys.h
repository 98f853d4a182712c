#pragma once

#include <QString>

class QWidget;

// Typing for GUI tests, accented letters included (QTest's key clicks know ASCII only).
class GuiKeys
{
public:
    static void Type(QWidget *widget, const QString &text);
};
