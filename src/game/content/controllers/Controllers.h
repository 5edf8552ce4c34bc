#pragma once

#include "game/content/GameTerms.h"

namespace quillmoor {

/// Owns the game's state machine, the best score, the music and the screen class.
Template gameStateController();
/// Keeps the advertising banner out of the way of play.
Template advertController();

} // namespace quillmoor
