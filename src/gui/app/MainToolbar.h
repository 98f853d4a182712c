#pragma once

#include "app/Command.h"

#include <QToolBar>
#include <map>

class App;
class QProgressBar;
class QToolButton;

// The strip at the top of the frame: three picture buttons on the left, "Sortir" at the right
// edge, and the progress bar of long operations between them (hidden otherwise).
class MainToolbar : public QToolBar
{
    Q_OBJECT
public:
    explicit MainToolbar(App &app, QWidget *parent = nullptr);

    QProgressBar *ProgressBar() const { return m_progress; }
    QToolButton *Button(const QString &name) const;
    void Refresh();

private:
    QToolButton *AddButton(
        const QString &name, const QString &toolTip, const QPixmap &picture, Command command);

    App &m_app;
    QProgressBar *m_progress;
    std::map<QToolButton *, Command> m_commands;
};
