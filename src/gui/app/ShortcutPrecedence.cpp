#include "app/ShortcutPrecedence.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

ShortcutPrecedence::ShortcutPrecedence(QWidget &window, QList<QAction *> actions)
    : QObject(&window)
    , m_window(window)
{
    for (QAction *action : actions) {
        if (!action->shortcuts().isEmpty())
            m_actions.append(action);
    }
    qApp->installEventFilter(this);
}

ShortcutPrecedence::~ShortcutPrecedence()
{
    qApp->removeEventFilter(this);
}

bool ShortcutPrecedence::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()
        || static_cast<QWidget *>(watched)->window() != &m_window
        || !IsProgramShortcut(*static_cast<QKeyEvent *>(event)))
        return QObject::eventFilter(watched, event);
    // Left unaccepted and kept from the box: the shortcut runs instead of the box's own key.
    event->ignore();
    return true;
}

bool ShortcutPrecedence::IsProgramShortcut(const QKeyEvent &key) const
{
    const QKeySequence pressed(key.keyCombination());
    for (const QPointer<QAction> &action : m_actions) {
        if (action && action->isEnabled() && action->shortcuts().contains(pressed))
            return true;
    }
    return false;
}
