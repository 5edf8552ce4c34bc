/*
 * Describes the level event and its level number for reflection.
 */
#include "engine/core/levels/LevelEvent.h"

namespace dve {

void LevelEvent::describe(ClassBuilder<LevelEvent>& type)
{
    type.named("com.dorvik.engine.core.LevelEvent").extends<Event>().field("level", &LevelEvent::level);
}

} // namespace dve
