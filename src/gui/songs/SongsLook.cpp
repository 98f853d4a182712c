#include "songs/SongsLook.h"

#include "app/WindowHelpers.h"
#include "app/WindowLook.h"
#include "platform/Twips.h"
#include "platform/WinColour.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kNumberBoxLength = 13;

} // namespace

void SongsLook::Place(QWidget *widget, int x, int y, int width, int height)
{
    widget->setGeometry(
        Twips::ToPixels(x), Twips::ToPixels(y), Twips::ToPixels(width), Twips::ToPixels(height));
}

QFont SongsLook::Arial(double points, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void SongsLook::SetTextColour(QWidget *widget, int rgb)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, WinColour::ToColor(rgb));
    palette.setColor(QPalette::Text, WinColour::ToColor(rgb));
    widget->setPalette(palette);
}

void SongsLook::SetBackground(QWidget *widget, int rgb)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, WinColour::ToColor(rgb));
    palette.setColor(QPalette::Base, WinColour::ToColor(rgb));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel *SongsLook::DataLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Box);
    label->setFrameShadow(QFrame::Plain);
    label->setMargin(1);
    label->setIndent(3);
    label->setTextFormat(Qt::PlainText);
    label->setFont(Arial(9));
    SetBackground(label, WindowLook::kCream);
    return label;
}

QLabel *SongsLook::Caption(QWidget *parent, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setFont(Arial(8));
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

QLineEdit *SongsLook::NumberBox(QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("NumeroChant"));
    box->setMaxLength(kNumberBoxLength);
    box->setFont(Arial(12));
    WindowHelpers::InstallUppercase(box);
    WindowHelpers::SelectAllOnFocus(box);
    return box;
}

QPushButton *SongsLook::Button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(Arial(8.25));
    return button;
}
