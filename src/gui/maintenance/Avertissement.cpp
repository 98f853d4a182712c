#include "maintenance/Avertissement.h"

#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/WindowHelpers.h"
#include "app/WindowLook.h"
#include "platform/PictureBox.h"

#include <QStackedLayout>

Avertissement::Avertissement(App &app, QWidget *parent)
    : QWidget(parent)
    , m_message(new PictureBox(this))
    , m_picture(new PictureBox(this))
    , m_pixmap(app.data.ProductPicture())
{
    setWindowTitle(QStringLiteral("Avertissement"));
    m_message->setObjectName(QStringLiteral("Message"));
    m_message->SetBackColour(0xFFFFFF);
    m_message->SetBorder(WindowLook::kDarkBlue);
    PictureBox &box = *m_message;
    const QString arial = QStringLiteral("Arial");
    // The heading is red at 18 points, the next two lines blue at 12, the last two black at 10,
    // each centred, with a blank line between the groups.
    box.SetPrintFont(arial, 18);
    box.SetForeColour(WindowLook::kRed);
    WindowHelpers::PrintCentred(QStringLiteral("A V E R T I S S E M E N T"), box);
    box.NewLine();
    box.SetPrintFont(arial, 12);
    box.SetForeColour(WindowLook::kBlue);
    WindowHelpers::PrintCentred(QStringLiteral("Les copyrights fournis ne sont valables"), box);
    WindowHelpers::PrintCentred(
        QStringLiteral("que pour la reproduction des chants sur transparents."), box);
    box.SetPrintFont(arial, 10);
    box.NewLine();
    box.SetForeColour(WindowLook::kBlack);
    WindowHelpers::PrintCentred(
        QStringLiteral("Pour tout autre mode de reproduction des chants,"), box);
    WindowHelpers::PrintCentred(QStringLiteral("contactez RVX"), box);

    m_picture->setObjectName(QStringLiteral("Image"));
    m_picture->SetPicture(m_pixmap);
    m_picture->hide();
    auto *layout = new QStackedLayout(this);
    // StackAll keeps both boxes over the same area, so which one shows depends only on which is
    // hidden.
    layout->setStackingMode(QStackedLayout::StackAll);
    layout->addWidget(m_message);
    layout->addWidget(m_picture);
    // The size is taken from the printed content plus a fixed border.
    setFixedSize(m_message->ContentSize() + QSize(48, 24));
    setEnabled(false);

    m_timer.setSingleShot(true);
    m_timer.setInterval(app.WarningDelayMs + 1);
    connect(&m_timer, &QTimer::timeout, this, &Avertissement::SwitchToPicture);
    m_timer.start();
}

void Avertissement::SwitchToPicture()
{
    m_switched = true;
    m_message->hide();
    // Without a picture the window keeps its size and shows nothing more.
    if (!m_pixmap.isNull()) {
        // With a picture, the window takes the picture's size and is fitted and centred again.
        setFixedSize(m_pixmap.size());
        m_picture->show();
    }
    ChildWindows::FitAndCentre(this);
}
