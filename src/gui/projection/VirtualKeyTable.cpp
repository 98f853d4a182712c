#include "projection/VirtualKeyTable.h"

#include <QKeyEvent>

namespace {

enum class Pad { Any, Yes, No };

struct KeyEntry
{
    int qtKey;
    Pad pad;
    VirtualKeyTable::Code code;
};

// Layouts differ in which character a key gives: "-" is on the key of code 54 in France and on
// its own key elsewhere, so both reduce the text; "+" and "=" both stand for the "=" / "+" key.
constexpr KeyEntry kKeys[] = {
    { Qt::Key_Return, Pad::Any, VirtualKeyTable::Return },
    { Qt::Key_Enter, Pad::Any, VirtualKeyTable::Return },
    { Qt::Key_Escape, Pad::Any, VirtualKeyTable::Escape },
    { Qt::Key_Space, Pad::Any, VirtualKeyTable::Space },
    { Qt::Key_PageUp, Pad::Any, VirtualKeyTable::PageUp },
    { Qt::Key_PageDown, Pad::Any, VirtualKeyTable::PageDown },
    { Qt::Key_Left, Pad::Any, VirtualKeyTable::Left },
    { Qt::Key_Up, Pad::Any, VirtualKeyTable::Up },
    { Qt::Key_Right, Pad::Any, VirtualKeyTable::Right },
    { Qt::Key_Down, Pad::Any, VirtualKeyTable::Down },
    { Qt::Key_6, Pad::No, VirtualKeyTable::Key6 },
    { Qt::Key_Minus, Pad::No, VirtualKeyTable::Key6 },
    { Qt::Key_E, Pad::Any, VirtualKeyTable::KeyE },
    { Qt::Key_P, Pad::Any, VirtualKeyTable::KeyP },
    { Qt::Key_R, Pad::Any, VirtualKeyTable::KeyR },
    { Qt::Key_S, Pad::Any, VirtualKeyTable::KeyS },
    { Qt::Key_Plus, Pad::Yes, VirtualKeyTable::KeypadPlus },
    { Qt::Key_Minus, Pad::Yes, VirtualKeyTable::KeypadMinus },
    { Qt::Key_Equal, Pad::No, VirtualKeyTable::EqualsPlus },
    { Qt::Key_Plus, Pad::No, VirtualKeyTable::EqualsPlus },
};

} // namespace

VirtualKeyTable::Code VirtualKeyTable::CodeOf(const QKeyEvent &event)
{
    return CodeOf(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

VirtualKeyTable::Code VirtualKeyTable::CodeOf(int qtKey, bool keypad)
{
    for (const KeyEntry &entry : kKeys) {
        if (entry.qtKey != qtKey)
            continue;
        if (entry.pad == Pad::Any || (entry.pad == Pad::Yes) == keypad)
            return entry.code;
    }
    return None;
}
