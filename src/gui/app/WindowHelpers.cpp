#include "app/WindowHelpers.h"

#include "app/ChildWindows.h"
#include "app/EntryBoxBehaviour.h"
#include "platform/Grid.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "util/AnsiCase.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

QChar WindowHelpers::UppercaseKeyPress(QChar typed)
{
    return AnsiCase::upper(typed);
}

void WindowHelpers::InstallUppercase(QLineEdit *box)
{
    EntryBoxBehaviour::Of(box).Add(EntryBoxBehaviour::Uppercase);
}

void WindowHelpers::SelectAllOnFocus(QLineEdit *box)
{
    EntryBoxBehaviour::Of(box).Add(EntryBoxBehaviour::SelectAll);
}

void WindowHelpers::SetStoredText(QLineEdit *box, const QString &text, int typingLimit)
{
    box->setMaxLength(std::max(int(text.size()), typingLimit));
    box->setText(text);
}

void WindowHelpers::CentreInMainWindow(QWidget *child)
{
    QMdiSubWindow *sub = ChildWindows::SubWindowOf(child);
    QWidget *window = sub ? static_cast<QWidget *>(sub) : child;
    QMdiArea *area = sub ? sub->mdiArea() : nullptr;
    if (!area)
        return;
    const QSize client = area->viewport()->size();
    window->move(qMax(0, (client.width() - window->width()) / 2),
        qMax(0, (client.height() - window->height()) / 2));
}

void WindowHelpers::ResizeChild(QWidget *child, const QSize &size)
{
    if (QMdiSubWindow *sub = ChildWindows::SubWindowOf(child))
        sub->resize(size + (sub->size() - child->size()));
    else
        child->resize(size);
}

void WindowHelpers::CentreOverMainWindow(QWidget *dialog, const QWidget *mainWindow)
{
    if (!dialog || !mainWindow)
        return;
    const QRect outer = mainWindow->frameGeometry();
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(outer.center());
    dialog->move(frame.topLeft());
}

void WindowHelpers::EnforceMinimumSize(QWidget *window, int widthTwips, int heightTwips)
{
    QMdiSubWindow *sub = ChildWindows::SubWindowOf(window);
    QWidget *target = sub ? static_cast<QWidget *>(sub) : window;
    const QSize minimum = Twips::ToPixels(widthTwips, heightTwips);
    const QSize now = target->size();
    if (now.width() < minimum.width() || now.height() < minimum.height())
        target->resize(now.expandedTo(minimum));
}

void WindowHelpers::StripeRows(Grid &grid)
{
    grid.SetRedraw(false);
    for (int row = 0; row < grid.RowCount(); ++row) {
        grid.SetRowHeightTwips(row, 300);
        grid.SetRowBackground(row, row % 2 == 0 ? kStripeYellow : kStripeWhite);
    }
    grid.SetRedraw(true);
}

void WindowHelpers::PrintCentred(const QString &text, PictureBox &box)
{
    box.PrintCentred(text.trimmed());
}
