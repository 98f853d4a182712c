#include "app/CommandRouter.h"

#include "app/App.h"

CommandRouter::CommandRouter(App &app)
    : m_app(app)
{ }

void CommandRouter::SetHandler(Command command, Handler handler)
{
    m_handlers[command] = std::move(handler);
    emit availabilityChanged();
}

void CommandRouter::SetChildWindow(
    Command command, const QString &windowName, WindowFactory factory, Qt::WindowFlags flags)
{
    SetHandler(command, [this, windowName, factory = std::move(factory), flags] {
        m_app.children.BringToFront(windowName, factory, flags);
    });
}

void CommandRouter::RemoveHandler(Command command)
{
    m_handlers.erase(command);
    emit availabilityChanged();
}

bool CommandRouter::IsAvailable(Command command) const
{
    return m_handlers.count(command) != 0;
}

CommandRouter::Outcome CommandRouter::Run(Command command)
{
    emit requested(command);
    const auto found = m_handlers.find(command);
    if (found == m_handlers.end())
        return Outcome::Unavailable;
    const CommandRule rule = RuleOf(command);
    if (rule.refusedWhileEditing && m_app.session.shared.IsEditing())
        return Outcome::Refused;
    if (rule.closesAllFirst)
        m_app.children.CloseAll();
    // A copy: the handler may replace itself (a window registering a newer one).
    const Handler handler = found->second;
    handler();
    return Outcome::Done;
}
