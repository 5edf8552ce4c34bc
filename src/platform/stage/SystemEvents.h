#pragma once

#include "foundation/Runtime.h"
#include "foundation/events/Signal.h"

union SDL_Event;

namespace dve {

/// Lets the platform's services see SDL's events, which only the host may take from the queue.
struct SystemEvents {
    static SystemEvents& instance() { return Runtime::get<SystemEvents>(); }

    /// Dispatched between frames for every event.
    Signal<const SDL_Event&> received;
};

} // namespace dve
