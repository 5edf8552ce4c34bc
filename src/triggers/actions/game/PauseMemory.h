#pragma once

#include "foundation/Runtime.h"

namespace dve {

/// How things stood before the latest pause; every pause and un-pause action shares it.
struct PauseMemory {
    static PauseMemory& instance() { return Runtime::get<PauseMemory>(); }

    double previousTimeScale = 1;
    double previousVolume = 1;
    /// Whether a pause has turned the volume down, and no un-pause has turned it up since.
    bool silenced = false;
};

} // namespace dve
