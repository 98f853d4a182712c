#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QWidget;

// The program's menu shortcuts win over the text boxes' own. A box with the focus claims the
// keys it knows before any shortcut runs (Ctrl+A selects its text); here the keys of the menu
// entries that can run are taken back from the boxes of the window, so Ctrl+A opens the author
// search wherever the focus is. The boxes keep the keys of entries that are disabled.
class ShortcutPrecedence : public QObject
{
    Q_OBJECT
public:
    // Watches the whole application for the window's sake; ends with the window.
    ShortcutPrecedence(QWidget &window, QList<QAction *> actions);
    ~ShortcutPrecedence() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool IsProgramShortcut(const QKeyEvent &key) const;

    QWidget &m_window;
    QList<QPointer<QAction>> m_actions;
};
