#pragma once

#include "game/screens/BaseGameScreen.h"

namespace quillmoor {

/// The screen "game": where Quillmoor would add to what every game's screen does.
class GameScreen final : public BaseGameScreen {
    DVE_CLASS(GameScreen)
};

} // namespace quillmoor
