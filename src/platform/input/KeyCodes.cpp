#include "platform/input/KeyCodes.h"

#include <SDL_events.h>

namespace dve {

namespace {

/// Keys that SDL and the engine both number in a row.
struct KeyRange {
    SDL_Keycode first;
    int code;
    int count = 1;
};

// clang-format off
constexpr KeyRange keyRanges[] = {
    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9}, {SDLK_RETURN, 13}, {SDLK_LGUI, 15}, {SDLK_RGUI, 15},
    {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17}, {SDLK_RCTRL, 17}, {SDLK_LALT, 18}, {SDLK_RALT, 18},
    {SDLK_PAUSE, 19}, {SDLK_CAPSLOCK, 20}, {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32},
    {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34}, {SDLK_END, 35}, {SDLK_HOME, 36},
    {SDLK_LEFT, 37}, {SDLK_UP, 38}, {SDLK_RIGHT, 39}, {SDLK_DOWN, 40}, {SDLK_INSERT, 45}, {SDLK_DELETE, 46},
    {SDLK_0, 48, 10}, {SDLK_a, 65, 26}, {SDLK_KP_0, 96}, {SDLK_KP_1, 97, 9},
    {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107}, {SDLK_KP_ENTER, 108}, {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110}, {SDLK_KP_DIVIDE, 111}, {SDLK_F1, 112, 12},
    {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145},
    {SDLK_SEMICOLON, 186}, {SDLK_EQUALS, 187}, {SDLK_COMMA, 188}, {SDLK_MINUS, 189}, {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191}, {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220}, {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222},
    {SDLK_AC_BACK, KeyboardEvent::backButtonCode},
};
// clang-format on

int codeOf(SDL_Keycode key)
{
    for (const KeyRange& range : keyRanges)
        if (key >= range.first && key < range.first + range.count)
            return range.code + (key - range.first);
    return 0;
}

/// For a layout whose symbols have no code: the letter, or the console's key, that a US keyboard has there.
SDL_Keycode keyAtPosition(SDL_Scancode position)
{
    if (position >= SDL_SCANCODE_A && position <= SDL_SCANCODE_Z)
        return SDLK_a + (position - SDL_SCANCODE_A);
    return position == SDL_SCANCODE_GRAVE ? SDLK_BACKQUOTE : SDLK_UNKNOWN;
}

/// A key event knows only the unshifted symbol; what was really typed comes as text input.
int characterOf(const SDL_Keysym& key)
{
    if (key.sym & SDLK_SCANCODE_MASK)
        return 0;
    const bool isCapital = ((key.mod & KMOD_SHIFT) != 0) != ((key.mod & KMOD_CAPS) != 0);
    return isCapital && key.sym >= 'a' && key.sym <= 'z' ? key.sym - 'a' + 'A' : key.sym;
}

} // namespace

Ref<KeyboardEvent> translateKey(const SDL_KeyboardEvent& key)
{
    const int ownCode = codeOf(key.keysym.sym);
    const int code = ownCode ? ownCode : codeOf(keyAtPosition(key.keysym.scancode));
    const int character = characterOf(key.keysym);
    if (!code && !character)
        return nullptr;

    auto event = makeRef<KeyboardEvent>(
        key.type == SDL_KEYDOWN ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, code, character);
    event->shiftKey = key.keysym.mod & KMOD_SHIFT;
    event->ctrlKey = key.keysym.mod & KMOD_CTRL;
    event->altKey = key.keysym.mod & KMOD_ALT;
    return event;
}

} // namespace dve
