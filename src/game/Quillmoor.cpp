/*
 * Starts the game once it is on the stage.
 */
#include "game/Quillmoor.h"

#include "engine/DVE.h"

namespace quillmoor {

using namespace dve;

void Quillmoor::describe(ClassBuilder<Quillmoor>& type)
{
    type.named("Quillmoor").extends<BaseGame>();
}

Quillmoor::Quillmoor(Configuration configuration) : BaseGame(configuration)
{
    addEventListener(Event::ADDED_TO_STAGE, {this, &Quillmoor::init});
}

void Quillmoor::startUp()
{
    // A second arrival on the stage finds the engine started and changes nothing.
    if (!DVE::started())
        BaseGame::startUp();
}

} // namespace quillmoor
