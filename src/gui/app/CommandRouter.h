#pragma once

#include "app/Command.h"

#include <QObject>
#include <functional>
#include <map>

class App;

// Carries out the commands of the menus, the toolbar and the song popup menu. It applies the
// rules that protect the database (refused while a window edits, every child window closed
// first), then runs the command's handler: a modal dialog, or a child window brought to the
// front. A command without a handler is not available yet; its menu entry stays disabled.
class CommandRouter : public QObject
{
    Q_OBJECT
public:
    enum class Outcome { Done, Refused, Unavailable };
    using Handler = std::function<void()>;
    using WindowFactory = std::function<QWidget *()>;

    explicit CommandRouter(App &app);

    void SetHandler(Command command, Handler handler);
    // The command brings the child window of that name to the front, made by factory when not
    // open.
    void SetChildWindow(Command command, const QString &windowName, WindowFactory factory,
        Qt::WindowFlags flags = Qt::SubWindow);
    void RemoveHandler(Command command);
    bool IsAvailable(Command command) const;

    Outcome Run(Command command);

signals:
    // Every request, before the rules apply.
    void requested(Command command);
    void availabilityChanged();

private:
    App &m_app;
    std::map<Command, Handler> m_handlers;
};
