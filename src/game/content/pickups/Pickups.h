#pragma once

#include "game/content/GameTerms.h"

namespace quillmoor {

/// Each crosses the screen once a run, when the score reaches its threshold, and is worth a life.
Templates eggs();
/// They float across the screen without end, and are the only thing that scores.
Templates snowflakes();

} // namespace quillmoor
