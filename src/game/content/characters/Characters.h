#pragma once

#include "game/content/GameTerms.h"

namespace quillmoor {

/// The red bird, which stays at its home x and follows the finger up and down.
Template playerBird();
/// The six birds that join in behind it as the score grows.
Templates friendBirds();
/// Frostly, who crosses the top of the screen after each egg and collects the flakes in its way.
Template flyingHelper();
/// Never placed: the throw button spawns it.
Template thrownSnowball();

} // namespace quillmoor
