/*
 * Builds the about box on a PictureBox. The constructor prints centred lines into the box and
 * fixes the widget's size from the printed content. A click on the e-mail or web line opens that
 * link, and any click closes the box. Once the box is shown inside an MDI sub-window, it watches
 * sub-window activation, the sub-window's state and its own deactivation. Each of these paths goes
 * through CloseSoon, so the box closes once, from a zero-delay timer.
 */
#include "maintenance/Copyrights.h"

#include "app/App.h"
#include "app/ChildWindows.h"
#include "app/WindowHelpers.h"
#include "app/WindowLook.h"
#include "maintenance/DistributorInfo.h"
#include "platform/PictureBox.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

Copyrights::Copyrights(App &app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
    , m_box(new PictureBox(this))
{
    setWindowTitle(QStringLiteral("A propos de ") + Session::ApplicationTitle());
    m_box->setObjectName(QStringLiteral("Zone"));
    m_box->SetBackColour(0xFFFFFF);
    m_box->SetBorder(WindowLook::kDarkBlue);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_box);
    // Print must run before the size is fixed, because ContentSize reflects the printed lines; 60
    // by 24 pixels are then added around them.
    Print();
    setFixedSize(m_box->ContentSize() + QSize(60, 24));
    connect(m_box, &PictureBox::clicked, this, &Copyrights::OnClick);
}

QString Copyrights::SpacedProductName()
{
    // Every letter gets a space after it, and two more spaces come before the version, whose
    // digits are spaced apart: major version 2007 gives "C A N T R E L O " + "  " + "2 0 0 7".
    QString spaced;
    for (const QChar c : QStringLiteral("CANTRELO"))
        spaced += c + QStringLiteral(" ");
    QString version;
    for (const QChar digit : QString::number(Session::MajorVersion()))
        version += (version.isEmpty() ? QString() : QStringLiteral(" ")) + digit;
    return spaced + QStringLiteral("  ") + version;
}

QString Copyrights::Version()
{
    // Built from the compile-time version macros: 2007, 1 and 0 give "2007.1.0".
    return QStringLiteral("%1.%2.%3")
        .arg(CANTRELO_VERSION_MAJOR)
        .arg(CANTRELO_VERSION_MINOR)
        .arg(CANTRELO_VERSION_PATCH);
}

void Copyrights::Print()
{
    // The distributor's fields are loaded from its file at each construction; the e-mail and web
    // site are kept for MailLink and OnClick.
    const DistributorInfo info = DistributorInfo::Load(m_app.data.DistributorFile());
    m_email = info.Email;
    m_web = QUrl(info.WebSite);
    PictureBox &box = *m_box;
    const QString arial = QStringLiteral("Arial");
    box.SetPrintFont(arial, 18);
    box.SetForeColour(WindowLook::kRed);
    WindowHelpers::PrintCentred(SpacedProductName(), box);
    box.SetPrintFont(arial, 8);
    box.SetForeColour(WindowLook::kBlack);
    WindowHelpers::PrintCentred(QStringLiteral("Version ") + Version(), box);
    box.NewLine();
    box.SetPrintFont(arial, 12);
    box.SetForeColour(WindowLook::kBlue);
    WindowHelpers::PrintCentred(info.Copyright, box);
    box.SetPrintFont(arial, 10);
    box.SetForeColour(WindowLook::kBlack);
    WindowHelpers::PrintCentred(info.Address1, box);
    WindowHelpers::PrintCentred(info.Address2, box);
    box.NewLine();
    WindowHelpers::PrintCentred(info.Telephone, box);
    box.NewLine();
    box.SetPrintFont(arial, 10, false, true);
    box.SetForeColour(WindowLook::kDarkBlue);
    // PrintCentred returns the index of the printed line, kept so OnClick can tell which line was
    // clicked; both indices stay -1 until Print runs.
    m_mailLine = box.PrintCentred(info.Email);
    box.SetLink(m_mailLine, true);
    m_webLine = box.PrintCentred(info.WebSite);
    box.SetLink(m_webLine, true);
}

QUrl Copyrights::MailLink() const
{
    QUrl url(QStringLiteral("mailto:") + m_email);
    QUrlQuery query;
    // The subject carries the application title and full version, as in "<title> - Version
    // 2007.1.0"; QUrlQuery does the encoding.
    query.addQueryItem(QStringLiteral("subject"),
        Session::ApplicationTitle() + QStringLiteral(" - Version ") + Version());
    url.setQuery(query);
    return url;
}

void Copyrights::OnClick(int line)
{
    // Only the two link lines open something; every click, on a link or not, then closes the box.
    if (line == m_mailLine)
        m_app.prompter().OpenUrl(MailLink());
    else if (line == m_webLine)
        m_app.prompter().OpenUrl(m_web);
    CloseWindow();
}

void Copyrights::CloseWindow()
{
    // Inside an MDI area the enclosing sub-window is closed; otherwise the widget closes itself.
    if (QMdiSubWindow *sub = ChildWindows::SubWindowOf(this))
        sub->close();
    else
        close();
}

void Copyrights::CloseSoon()
{
    // Once the activation has settled: closing in the middle of it would disturb the window
    // that takes it.
    if (m_closing)
        return;
    // m_closing lets several triggers from one loss of activation schedule a single close; nothing
    // resets it, since the window goes away.
    m_closing = true;
    QTimer::singleShot(0, this, &Copyrights::CloseWindow);
}

void Copyrights::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QMdiSubWindow *sub = ChildWindows::SubWindowOf(this);
    if (sub) {
        // The sizing and centring run on every show.
        sub->adjustSize();
        WindowHelpers::CentreInMainWindow(this);
    }
    // m_watching makes these connections only once even if the box is shown again, and it also
    // switches on the WindowDeactivate handling in event().
    if (sub && sub->mdiArea() && !m_watching) {
        m_watching = true;
        connect(
            sub->mdiArea(), &QMdiArea::subWindowActivated, this, [this, sub](QMdiSubWindow *now) {
                // Another sub-window, or none (now is null), taking the activation closes the box,
                // unless the sub-window is already hidden.
                if (now != sub && sub->isVisible())
                    CloseSoon();
            });
        connect(sub, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                if ((before & Qt::WindowActive) && !(now & Qt::WindowActive))
                    CloseSoon();
            });
    }
}

bool Copyrights::event(QEvent *event)
{
    // The frame itself losing the activation reaches its children as this event.
    if (event->type() == QEvent::WindowDeactivate && m_watching)
        CloseSoon();
    return QWidget::event(event);
}
