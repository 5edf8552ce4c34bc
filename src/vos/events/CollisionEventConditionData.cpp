/*
 * Notes the virtual time of a collision that counts, and holds when it is asked at that same
 * virtual time. The owner and the event type are both changed through listen, which keeps the
 * listener on the present owner under the present type. onCollision does the filtering, and
 * evaluate uses up the noted time.
 */
#include "vos/events/CollisionEventConditionData.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"
#include "physics/CollisionEvent.h"

namespace dve {

void CollisionEventConditionData::describe(ClassBuilder<CollisionEventConditionData>& type)
{
    using Self = CollisionEventConditionData;
    type.named("com.orvane.dve.vos.CollisionEventConditionData")
        .constructor([](Name eventType, ObjectType* filter) { return makeRef<Self>(eventType, filter); },
                     {nullptr, nullptr})
        .property("eventType", &Self::eventType, &Self::setEventType)
        .oneOf({CollisionEvent::COLLISION_EVENT.str(), CollisionEvent::COLLISION_STOPPED_EVENT.str(),
                CollisionEvent::ONGOING_COLLISION.str(), CollisionEvent::PRE_COLLISION_EVENT.str()})
        .field("collidesWith", &Self::collidesWith);
    describeCondition(type);
}

void CollisionEventConditionData::setEventType(Name type)
{
    listen(owner(), type);
}

void CollisionEventConditionData::setOwner(IEntity* owner)
{
    // The base class's destroy also comes this way, with null, which takes the listener off the
    // old owner.
    listen(owner, _eventType);
}

bool CollisionEventConditionData::evaluate()
{
    // The exchange empties the latch whether or not the times agree: a collision noted at 40 and
    // asked about at 60 gives false and is forgotten.
    return _latchedAt && std::exchange(_latchedAt, std::nullopt) == DVE::processManager().virtualTime();
}

void CollisionEventConditionData::listen(IEntity* entity, Name type)
{
    // The listener has to go while owner() still gives the old entity, before the base class takes
    // the new one.
    if (owner())
        owner()->eventDispatcher().removeEventListenersOf(this);
    BaseConditionData::setOwner(entity);
    _eventType = type;
    if (entity && !type.empty())
        entity->eventDispatcher().addEventListener(type, {this, &CollisionEventConditionData::onCollision});
}

void CollisionEventConditionData::onCollision(CollisionEvent& event)
{
    const auto isOwn = [this](const auto& spatial) { return spatial && spatial->owner() == owner(); };
    if (isOwn(event.collider) && isOwn(event.collidee)) {
        _latchedAt.reset();
        return;
    }
    // The other body is the collider unless that is missing or belongs to the owner. If the
    // collidee is missing as well, the event counts only without a collidesWith.
    const auto& other = event.collider && !isOwn(event.collider) ? event.collider : event.collidee;
    // A body of another type must not undo a collision that counts, from the same step.
    if (!collidesWith || (other && collidesWith->overlaps(other->collisionType())))
        _latchedAt = DVE::processManager().virtualTime();
}

} // namespace dve
