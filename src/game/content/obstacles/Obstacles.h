#pragma once

#include "game/content/GameTerms.h"

namespace quillmoor {

// What touching an obstacle costs is up to the birds' own rules.

/// Snowballs pass through them.
Templates trees();
/// Bursts when it is hit, and pays four snowballs.
Template rollingSnowball();
/// Flies off when it is hit.
Template deer();
/// Gives a life for each hit, and retreats.
Template skier();
/// Takes two hits, and is then harmless for a while.
Template yeti();
/// Comes in one of five looks, and bursts when it is hit.
Template snowman();

} // namespace quillmoor
