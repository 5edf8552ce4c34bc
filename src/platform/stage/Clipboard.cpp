/*
 * Reads and writes the desktop's text through SDL, behind an interface that the Runtime supplies.
 */
#include "platform/stage/Clipboard.h"

#include "foundation/Error.h"

#include <SDL.h>
#include <fmt/format.h>

namespace dve {

Clipboard& Clipboard::instance()
{
    return Runtime::get<Clipboard>();
}

std::string SystemClipboard::text() const
{
    // SDL gives the buffer away, and it must be released with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SystemClipboard::setText(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        throw Error(fmt::format("Cannot write to the clipboard: {}", SDL_GetError()));
}

} // namespace dve
