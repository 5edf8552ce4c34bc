#pragma once

#include "Score.h"

namespace bake {

/// Plays a score's tracks together, at the loudness that it asks for.
Stereo mix(const Score& score);

} // namespace bake
