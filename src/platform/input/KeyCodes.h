#pragma once

#include "platform/input/KeyboardEvent.h"

struct SDL_KeyboardEvent;

namespace dve {

/// The event with the engine's key code; null for a key that has neither a code nor a character.
Ref<KeyboardEvent> translateKey(const SDL_KeyboardEvent& key);

} // namespace dve
