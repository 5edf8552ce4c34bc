#pragma once

#include "game/content/GameTerms.h"

namespace quillmoor {

/// The physics world and the two scenes, which every other entity refers to.
Template sceneEntity();
/// Sky, mountains and slope, each scrolling at its own speed.
Templates backgrounds();

} // namespace quillmoor
