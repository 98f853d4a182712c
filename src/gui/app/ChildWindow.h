#pragma once

// A child window of the frame that wants to know when it is brought to the front: it reads the
// song or command other windows left in the shared state there. A window that hands its list on
// when the user leaves it for another child window also hears of that.
class ChildWindow
{
public:
    virtual ~ChildWindow() = default;
    virtual void Activated() = 0;
    virtual void Deactivated() { }
};
