/*
 * Polls the touch slots and follows one touch that began on the entity, identified by its slot's
 * key code. An evaluation first binds a new touch if none is followed, then lets the begin or end
 * logic update its answer and let go of the slot. With `overEntity` off, just the state of the
 * whole device counts.
 */
#include "vos/input/TouchEventConditionData.h"

#include "engine/DVE.h"
#include "engine/core/input/InputManager.h"
#include "vos/input/PointerTests.h"

namespace dve {

void TouchEventConditionData::describe(ClassBuilder<TouchEventConditionData>& type)
{
    using Self = TouchEventConditionData;
    type.named("com.orvane.dve.vos.TouchEventConditionData")
        .constructor([](Name eventType) { return makeRef<Self>(eventType); }, {nullptr})
        .field("eventType", &Self::eventType)
        .oneOf({TOUCH_BEGIN.str(), TOUCH_END.str()})
        .field("overEntity", &Self::overEntity)
        .property("isOverThisEntity", &Self::isOverThisEntity);
    describeCondition(type);
}

bool TouchEventConditionData::evaluate()
{
    const bool wantsBegin = eventType == TOUCH_BEGIN;
    if (!wantsBegin && eventType != TOUCH_END)
        return false;
    InputManager& input = DVE::inputManager();
    const bool isDeviceBeingTouched = input.isTouching();
    if (!overEntity)
        return isDeviceBeingTouched == wantsBegin;
    if (isDeviceBeingTouched)
        bindNewTouch(input);
    return wantsBegin ? followTouchBegin(input, isDeviceBeingTouched) : followTouchEnd(input);
}

void TouchEventConditionData::bindNewTouch(InputManager& input)
{
    // Ends as soon as a touch is bound, so further fingers are ignored while one is followed.
    for (int slot = 0; slot < InputKey::touchSlots && !isOverThisEntity(); ++slot) {
        const int key = InputKey::TOUCH_1.keyCode() + slot;
        if (!input.keyJustPressed(key))
            continue;
        const InputState& touch = input.getKeyData(key);
        if (owner() && isUnderTouch(*owner(), {touch.stageX, touch.stageY}))
            _touchKey = key;
    }
}

bool TouchEventConditionData::followTouchBegin(InputManager& input, bool isDeviceBeingTouched)
{
    // `touchDown` still holds the previous answer here, so a release matters only if a touch was
    // already being followed then.
    if (!isDeviceBeingTouched || (_touchState.touchDown && input.keyJustReleased(_touchKey)))
        _touchKey = noTouch;
    return _touchState.touchDown = isOverThisEntity();
}

bool TouchEventConditionData::followTouchEnd(InputManager& input)
{
    const bool isDown = isOverThisEntity() && input.isTouching(_touchKey);
    if (isDown) {
        // For a touch that goes down, stays down and is released, the answers are false, false,
        // true. It then stays true, as the slot is free and `_wasDown` is false, until another
        // touch is bound.
        _touchState.touchUp = false;
    } else if (_wasDown && input.keyJustReleased(_touchKey)) {
        _touchState.touchUp = true;
        _touchKey = noTouch;
    }
    _wasDown = isDown;
    return _touchState.touchUp;
}

} // namespace dve
