#pragma once

class QCloseEvent;
struct SharedState;

// A song window's part in EditingWindowCount: while the window edits, the count is one higher
// (and drops again whatever ends the window), and the window refuses to close.
class EditingState
{
public:
    explicit EditingState(SharedState &shared);
    ~EditingState();
    EditingState(const EditingState &) = delete;
    EditingState &operator=(const EditingState &) = delete;

    bool IsEditing() const { return m_editing; }
    void Enter();
    void Leave();
    // Ignores the close while the window edits; true when it did.
    bool RefusesClose(QCloseEvent *event) const;

private:
    SharedState &m_shared;
    bool m_editing = false;
};
