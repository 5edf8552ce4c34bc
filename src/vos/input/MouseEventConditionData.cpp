/*
 * Polls the pointer and the mouse button at each evaluation instead of listening for events. Down,
 * over and move are worked out afresh, while up and out are latched in a record that the
 * conditions of one entity share. `setOwner` fetches that record, so evaluation answers false
 * until there is an owner.
 */
#include "vos/input/MouseEventConditionData.h"

#include "engine/DVE.h"
#include "engine/core/input/InputManager.h"
#include "platform/stage/Stage.h"
#include "vos/input/PointerTests.h"

namespace dve {

void MouseEventConditionData::describe(ClassBuilder<MouseEventConditionData>& type)
{
    using Self = MouseEventConditionData;
    type.named("com.orvane.dve.vos.MouseEventConditionData")
        .constructor([](Name eventType) { return makeRef<Self>(eventType); }, {nullptr})
        .field("eventType", &Self::eventType)
        .oneOf({MouseEvent::MOUSE_DOWN.str(), MouseEvent::MOUSE_UP.str(), MouseEvent::MOUSE_OVER.str(),
                MouseEvent::MOUSE_OUT.str(), MouseEvent::MOUSE_MOVE.str()})
        .field("overEntity", &Self::overEntity);
    describeCondition(type);
}

bool MouseEventConditionData::evaluate()
{
    if (!owner())
        return false;
    const Point pointer = DVE::mainStage().pointer();
    // Must come before the tests below, because `isOver` reads `_evaluatePoint`.
    const bool hasMoved = std::exchange(_evaluatePoint, pointer) != pointer;

    if (eventType == MouseEvent::MOUSE_DOWN)
        return DVE::isKeyDown(InputKey::MOUSE_BUTTON) && isOver();
    if (eventType == MouseEvent::MOUSE_UP)
        return followMouseUp();
    if (eventType == MouseEvent::MOUSE_OVER)
        return isOver();
    if (eventType == MouseEvent::MOUSE_OUT)
        return followMouseOut();
    return eventType == MouseEvent::MOUSE_MOVE && hasMoved && isOver();
}

void MouseEventConditionData::setOwner(IEntity* owner)
{
    BaseConditionData::setOwner(owner);
    _interactions = owner ? interactionsOf(*owner) : nullptr;
    if (_interactions)
        _interactions->mouseUp = _interactions->mouseOut = false;
}

Ref<MouseEventConditionData::InteractionData> MouseEventConditionData::interactionsOf(IEntity& entity)
{
    struct EntityInteractions {
        std::vector<Weak<InteractionData>> records;
    };
    auto& records = Runtime::get<EntityInteractions>().records;
    // Drops the records that have died, so that the loop can dereference those that are left. The
    // list holds weak references; the conditions keep a record alive.
    std::erase(records, Weak<InteractionData>());
    for (const auto& record : records)
        if (record->entity == &entity)
            return record.lock();

    const auto record = makeRef<InteractionData>();
    record->entity = &entity;
    records.emplace_back(record);
    return record;
}

bool MouseEventConditionData::isOver()
{
    return !overEntity || isFrontmostUnderPointer(*owner(), _evaluatePoint, _underPointer);
}

bool MouseEventConditionData::followMouseUp()
{
    bool& mouseUp = _interactions->mouseUp;
    // Once set, the answer ignores where the pointer is and falls with the next press. Setting it
    // takes a release in this very tick, over the entity.
    if (mouseUp)
        mouseUp = !DVE::isKeyDown(InputKey::MOUSE_BUTTON);
    else
        mouseUp = DVE::inputManager().keyJustReleased(InputKey::MOUSE_BUTTON.keyCode()) && isOver();
    return mouseUp;
}

bool MouseEventConditionData::followMouseOut()
{
    const bool over = isOver();
    // A pointer that has not been over the entity does not count as out: for over = no, yes, no,
    // no the answers are false, false, true, true. The exchange stands first because `||` would
    // skip it on entering if `over` came before it.
    if (std::exchange(_wasOver, over) || over)
        _interactions->mouseOut = !over;
    return _interactions->mouseOut;
}

} // namespace dve
