#pragma once

class QKeyEvent;

// The projection tests keys by their Windows virtual-key codes, whatever the keyboard layout.
// This is the one table that maps Qt's keys to those codes.
class VirtualKeyTable
{
public:
    enum Code {
        None = 0,
        Return = 13,
        Escape = 27,
        Space = 32,
        PageUp = 33,
        PageDown = 34,
        Left = 37,
        Up = 38,
        Right = 39,
        Down = 40,
        Key6 = 54, // the main-keyboard key that carries "-" on a French keyboard
        KeyE = 69,
        KeyP = 80,
        KeyR = 82,
        KeyS = 83,
        KeypadPlus = 107,
        KeypadMinus = 109,
        EqualsPlus = 187, // the "=" / "+" key of the main keyboard
    };

    // The virtual-key code of a key press; None for keys the table does not hold.
    static Code CodeOf(const QKeyEvent &event);
    static Code CodeOf(int qtKey, bool keypad);
};
