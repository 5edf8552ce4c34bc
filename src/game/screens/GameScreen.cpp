/*
 * Registers the game screen under its own name as a base screen.
 */
#include "game/screens/GameScreen.h"

namespace quillmoor {

void GameScreen::describe(dve::ClassBuilder<GameScreen>& type)
{
    type.named("GameScreen").extends<BaseGameScreen>();
}

} // namespace quillmoor
