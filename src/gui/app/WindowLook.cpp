#include "app/WindowLook.h"

#include "platform/WinColour.h"

#include <QLabel>

void WindowLook::MakeTitle(QLabel *label, int rgb, double points)
{
    QFont font = label->font();
    font.setPointSizeF(points);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, WinColour::ToColor(rgb));
    label->setPalette(palette);
}

void WindowLook::MakeCream(QLabel *label)
{
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
    label->setLineWidth(1);
    label->setMargin(3);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, WinColour::ToColor(kCream));
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

QString WindowLook::LabelText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (shown.endsWith(u'\n'))
        shown.chop(1);
    return shown;
}
