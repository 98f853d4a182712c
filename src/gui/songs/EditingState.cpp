#include "songs/EditingState.h"

#include "session/SharedState.h"

#include <QCloseEvent>

EditingState::EditingState(SharedState &shared)
    : m_shared(shared)
{ }

EditingState::~EditingState()
{
    Leave();
}

void EditingState::Enter()
{
    if (m_editing)
        return;
    m_editing = true;
    ++m_shared.EditingWindowCount;
}

void EditingState::Leave()
{
    if (!m_editing)
        return;
    m_editing = false;
    --m_shared.EditingWindowCount;
}

bool EditingState::RefusesClose(QCloseEvent *event) const
{
    if (!m_editing)
        return false;
    event->ignore();
    return true;
}
