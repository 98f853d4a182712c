#include "app/ChildWindows.h"

#include "app/ChildWindow.h"
#include "app/WindowHelpers.h"

#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

namespace {

// The size of a child window's frame once it has placed itself, noted when it opens.
const char *const kOpeningSize = "cantreloOpeningSize";

} // namespace

void ChildWindows::Attach(QMdiArea *area)
{
    m_area = area;
    if (area)
        connect(area, &QMdiArea::subWindowActivated, this, &ChildWindows::NotifyActivated);
}

void ChildWindows::NotifyActivated(QMdiSubWindow *sub)
{
    if (!sub)
        return;
    if (m_active && m_active != sub) {
        if (auto *left = dynamic_cast<ChildWindow *>(m_active->widget()))
            left->Deactivated();
    }
    m_active = sub;
    if (auto *child = dynamic_cast<ChildWindow *>(sub->widget()))
        child->Activated();
}

QMdiSubWindow *ChildWindows::SubWindowOf(const QWidget *child)
{
    for (QWidget *w = child ? child->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
            return sub;
    }
    return nullptr;
}

void ChildWindows::FitAndCentre(QWidget *child)
{
    if (QMdiSubWindow *sub = SubWindowOf(child)) {
        sub->resize(child->size());
        WindowHelpers::CentreInMainWindow(child);
    }
}

void ChildWindows::Close(QWidget *child)
{
    QMdiSubWindow *sub = SubWindowOf(child);
    sub ? sub->close() : child->close();
}

QWidget *ChildWindows::Find(const QString &name) const
{
    if (!m_area)
        return nullptr;
    for (QMdiSubWindow *sub : m_area->subWindowList()) {
        if (sub->widget() && sub->widget()->objectName() == name && !sub->isHidden())
            return sub->widget();
    }
    return nullptr;
}

QList<QWidget *> ChildWindows::Open() const
{
    QList<QWidget *> open;
    if (m_area) {
        for (QMdiSubWindow *sub : m_area->subWindowList(QMdiArea::StackingOrder)) {
            if (sub->widget() && !sub->isHidden())
                open.append(sub->widget());
        }
    }
    return open;
}

void ChildWindows::Activate(QMdiSubWindow *sub)
{
    sub->raise();
    if (!sub->isEnabled())
        return;
    if (m_area->activeSubWindow() == sub)
        NotifyActivated(sub);
    else
        m_area->setActiveSubWindow(sub);
}

QWidget *ChildWindows::BringToFront(
    const QString &name, const Factory &factory, Qt::WindowFlags flags)
{
    if (!m_area)
        return nullptr;
    if (QWidget *open = Find(name)) {
        Activate(SubWindowOf(open));
        return open;
    }
    QWidget *child = factory();
    if (!child)
        return nullptr;
    child->setObjectName(name);
    QMdiSubWindow *sub = m_area->addSubWindow(child, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->show();
    sub->setProperty(kOpeningSize, sub->size());
    // The area may have activated the new window while showing it; it is activated only once.
    if (m_area->activeSubWindow() != sub)
        Activate(sub);
    return child;
}

bool ChildWindows::CloseAll()
{
    if (!m_area)
        return true;
    for (;;) {
        QMdiSubWindow *sub = m_area->activeSubWindow();
        if (!sub || sub->isHidden()) {
            const auto stack = m_area->subWindowList(QMdiArea::StackingOrder);
            sub = nullptr;
            for (auto it = stack.rbegin(); it != stack.rend() && !sub; ++it) {
                if (!(*it)->isHidden())
                    sub = *it;
            }
        }
        if (!sub)
            return true;
        // A closed window is hidden at once and deleted later; the loop skips it.
        if (!sub->close())
            return false;
    }
}

void ChildWindows::Cascade()
{
    // Qt's own cascade sizes every window to its size hint, which shrinks the windows laid out
    // by hand to their title bars, and it moves the disabled warning window out of the middle.
    if (!m_area)
        return;
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *sub : m_area->subWindowList(QMdiArea::StackingOrder)) {
        if (!sub->isHidden() && sub->isEnabled() && !sub->isMinimized())
            windows.append(sub);
    }
    if (windows.isEmpty())
        return;
    QStyleOptionTitleBar option;
    option.initFrom(windows.constFirst());
    const int step = std::max(8,
        windows.constFirst()->style()->pixelMetric(
            QStyle::PM_TitleBarHeight, &option, windows.constFirst()));
    const QSize room = m_area->viewport()->size();
    QPoint at;
    for (QMdiSubWindow *sub : windows) {
        if (sub->isMaximized())
            sub->showNormal();
        // A window keeps at least its opening size, within the room left from its place.
        const QSize opening = sub->property(kOpeningSize).toSize();
        const QSize size = sub->size().expandedTo(opening.isValid() ? opening : QSize());
        sub->setGeometry(QRect(at, size.boundedTo(room - QSize(at.x(), at.y()))));
        sub->raise();
        at += QPoint(step, step);
        if (at.y() + 4 * step > room.height() || at.x() + 4 * step > room.width())
            at = {};
    }
}
