#pragma once

#include "engine/serialization/Enumerable.h"

namespace dve {

/// Every input that the engine can name: keyboard keys, and pseudo keys for the mouse and ten touches.
/// Keys are compared by identity.
class InputKey final : public Enumerable {
    DVE_CLASS(InputKey)

public:
    static const InputKey INVALID, BACKBUTTON, BACKSPACE, TAB, ENTER, COMMAND, SHIFT, CONTROL, ALT, PAUSE,
        CAPS_LOCK, ESCAPE, SPACE;
    static const InputKey PAGE_UP, PAGE_DOWN, END, HOME, LEFT, UP, RIGHT, DOWN, INSERT, DELETE;
    static const InputKey ZERO, ONE, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE;
    static const InputKey A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z;
    static const InputKey NUM0, NUM1, NUM2, NUM3, NUM4, NUM5, NUM6, NUM7, NUM8, NUM9;
    static const InputKey MULTIPLY, ADD, NUMENTER, SUBTRACT, DECIMAL, DIVIDE;
    static const InputKey F1, F2, F3, F4, F5, F6, F7, F8, F9, F11, F12, NUM_LOCK, SCROLL_LOCK;
    static const InputKey COLON, PLUS, COMMA, MINUS, PERIOD, SLASH, TILDE, LEFT_BRACKET, BACKSLASH,
        RIGHT_BRACKET, QUOTE;
    static const InputKey MOUSE_BUTTON, MOUSE_X, MOUSE_Y, MOUSE_WHEEL, MOUSE_HOVER;
    static const InputKey TOUCH_1, TOUCH_2, TOUCH_3, TOUCH_4, TOUCH_5, TOUCH_6, TOUCH_7, TOUCH_8, TOUCH_9,
        TOUCH_10;
    static const InputKey &LEFT_ARROW, &UP_ARROW, &RIGHT_ARROW, &DOWN_ARROW;

    /// Slot n, from 1, has the code of `TOUCH_1` plus n - 1.
    static constexpr int touchSlots = 10;

    /// A key made with this is none of the members, whatever its code.
    constexpr explicit InputKey(int keyCode = 0) : _keyCode(keyCode) {}

    int keyCode() const { return _keyCode; }

    static const TypeMap& staticTypeMap();
    /// In any letter case; null for an unknown name.
    static const InputKey* stringToKey(std::string_view name);
    /// In any letter case; 0 for an unknown name.
    static int stringToCode(std::string_view name);
    /// The first name of the key with that code, or none.
    static Text codeToString(int keyCode);

    const TypeMap& typeMap() const override { return staticTypeMap(); }
    const Enumerable* defaultType() const override { return &INVALID; }

private:
    int _keyCode;
};

} // namespace dve
