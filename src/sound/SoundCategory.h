#pragma once

#include "platform/audio/SoundTransform.h"

#include <initializer_list>

namespace dve {

/// The mute, volume and pan that a group of sounds shares.
struct SoundCategory final {
    /// Volumes multiply, pans add up, and any mute silences. Null categories are passed over.
    static SoundTransform applyCategoriesToTransform(bool muted, double pan, double volume,
                                                     std::initializer_list<const SoundCategory*> categories);

    /// Its sounds are to be mixed anew at the next tick.
    bool dirty = false;
    bool muted = false;
    SoundTransform transform;
};

} // namespace dve
