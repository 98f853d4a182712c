#pragma once

#include <QMdiArea>
#include <QObject>
#include <QPointer>
#include <functional>

class QMdiSubWindow;

// The child windows inside the frame, one instance of each, known by their object name.
class ChildWindows : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<QWidget *()>;

    void Attach(QMdiArea *area);
    QMdiArea *Area() const { return m_area; }

    // Loads the named window when it is not open (then shown inside the frame) or activates the
    // open one; in both cases the window receives its activation.
    QWidget *BringToFront(
        const QString &name, const Factory &factory, Qt::WindowFlags flags = Qt::SubWindow);
    QWidget *Find(const QString &name) const;
    static QMdiSubWindow *SubWindowOf(const QWidget *child);
    // A frameless child window's frame sized to the child, in the middle of the client area.
    static void FitAndCentre(QWidget *child);
    // Closes a child window through its frame, so that the frame goes too; a window outside the
    // area closes itself.
    static void Close(QWidget *child);
    // Closes the active child window (the topmost one when none is active) again and again until
    // there is none; the first window that refuses to close ends the loop. False then.
    bool CloseAll();
    QList<QWidget *> Open() const;
    // Arranges the enabled child windows in cascade, one title bar apart, in their stacking
    // order. Each keeps at least the size it opened at, as far as the frame leaves room from its
    // place; a disabled window (the warning) keeps its place.
    void Cascade();

private:
    void Activate(QMdiSubWindow *sub);
    void NotifyActivated(QMdiSubWindow *sub);

    QPointer<QMdiArea> m_area;
    // The child window last activated, told when another one takes its place.
    QPointer<QMdiSubWindow> m_active;
};
