#include "projection/ControlColumn.h"

#include "app/WindowHelpers.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

constexpr int kButtonHeightTwips = 435;
constexpr int kBoxHeightTwips = 330;

} // namespace

ControlColumn::ControlColumn(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ControlColumn"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    QLabel *number = AddLabel(QStringLiteral("&N°"), 120);
    m_numero = new QLineEdit(this);
    m_numero->setObjectName(QStringLiteral("NumeroChant"));
    m_numero->setMaxLength(40);
    QFont boxFont = m_numero->font();
    boxFont.setPointSize(12);
    boxFont.setBold(true);
    m_numero->setFont(boxFont);
    WindowHelpers::InstallUppercase(m_numero);
    WindowHelpers::SelectAllOnFocus(m_numero);
    number->setBuddy(m_numero);
    Place(m_numero, 360, kBoxHeightTwips);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_progress->setValue(0);
    Place(m_progress, 720, 240);

    m_previous = AddButton(QStringLiteral("Precedent"), QStringLiteral("&Préc."), 2280);
    AddLabel(QStringLiteral("Liste p."), 2760);
    m_next = AddButton(QStringLiteral("Suivant"), QStringLiteral("&Suiv."), 3120);
    m_ok = AddButton(QStringLiteral("OK"), QStringLiteral("&OK"), 3720);
    m_ok->setDefault(true);
    m_close = AddButton(QStringLiteral("Fermer"), QStringLiteral("&Fermer"), 4800);
    m_config = AddButton(QStringLiteral("Config"), QStringLiteral("&Config."), 6000);
    resize(Twips::ToPixels(kWidthTwips), Twips::ToPixels(6000 + kButtonHeightTwips + 120));
}

void ControlColumn::PlaceAtRightEdge(const QSize &window)
{
    setGeometry(window.width() - width(), 0, width(), window.height());
}

QPushButton *ControlColumn::AddButton(const QString &name, const QString &caption, int topTwips)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    Place(button, topTwips, kButtonHeightTwips);
    return button;
}

QLabel *ControlColumn::AddLabel(const QString &caption, int topTwips)
{
    auto *label = new QLabel(caption, this);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Place(label, topTwips, 240);
    return label;
}

void ControlColumn::Place(QWidget *control, int topTwips, int heightTwips)
{
    const int width = Twips::ToPixels(kWidthTwips) - 8;
    control->setGeometry(Twips::ToPixels(kWidthTwips) - width, Twips::ToPixels(topTwips), width,
        Twips::ToPixels(heightTwips));
}
