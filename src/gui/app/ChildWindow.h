#pragma once

// A child window of the frame that wants to know when it is brought to the front: it reads the
// song or command other windows left in the shared state there.
class ChildWindow
{
public:
    virtual ~ChildWindow() = default;
    virtual void Activated() = 0;
};
