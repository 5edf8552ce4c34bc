/*
 * Describes the input record for reflection and recycles records through a pool. getInstance()
 * sets nothing but the key code, so dispose() has to reset each field; a field added to the class
 * needs a line there too.
 */
#include "engine/core/input/InputState.h"

#include "foundation/ObjectPool.h"

namespace dve {

void InputState::describe(ClassBuilder<InputState>& type)
{
    type.named("com.dorvik.engine.core.InputState")
        .field("preventDefaultBehaviour", &InputState::preventDefaultBehaviour)
        .field("value", &InputState::value)
        .field("keyCode", &InputState::keyCode)
        .field("stageX", &InputState::stageX)
        .field("stageY", &InputState::stageY)
        .field("pressure", &InputState::pressure)
        .field("touchCount", &InputState::touchCount)
        .field("phase", &InputState::phase)
        .field("id", &InputState::id);
}

Ref<InputState> InputState::getInstance(int keyCode)
{
    Ref<InputState> state = ObjectPool<InputState>::take();
    state->keyCode = keyCode;
    return state;
}

void InputState::dispose()
{
    preventDefaultBehaviour = value = false;
    keyCode = id = -1;
    touchCount = 0;
    stageX = stageY = pressure = 0;
    phase = {};
    // Must come last: from here on the pool may hand the record to another user.
    ObjectPool<InputState>::giveBack(this);
}

} // namespace dve
