/*
 * Describes the collision event's class, with its event names and fields, and copies events. A
 * copy is shallow: it has the same type and refers to the same spatials, normal, contacts and
 * arbiter as the original.
 */
#include "physics/CollisionEvent.h"

namespace dve {

void CollisionEvent::describe(ClassBuilder<CollisionEvent>& type)
{
    type.named("com.dorvik.vesk.CollisionEvent")
        .extends<Event>()
        .constructor(
            [](Name name, VeskSpatialComponent* first, VeskSpatialComponent* second, PointObject* direction,
               Array* points, Arbiter* arbiter) {
                // The five null defaults belong to the parameters after the name, so an event can
                // be made from its name alone.
                return makeRef<CollisionEvent>(name, first, second, direction, points, arbiter);
            },
            {nullptr, nullptr, nullptr, nullptr, nullptr})
        .staticProperty("COLLISION_EVENT", [] { return COLLISION_EVENT; })
        .staticProperty("COLLISION_STOPPED_EVENT", [] { return COLLISION_STOPPED_EVENT; })
        .staticProperty("ONGOING_COLLISION", [] { return ONGOING_COLLISION; })
        .staticProperty("PRE_COLLISION_EVENT", [] { return PRE_COLLISION_EVENT; })
        .field("collider", &CollisionEvent::collider)
        .field("collidee", &CollisionEvent::collidee)
        .field("normal", &CollisionEvent::normal)
        .field("contacts", &CollisionEvent::contacts)
        .field("collisionArbiter", &CollisionEvent::collisionArbiter)
        .method("clone", &CollisionEvent::clone);
}

Ref<CollisionEvent> CollisionEvent::clone() const
{
    // Changing the normal or the contacts through one event therefore changes them for the other
    // too.
    return makeRef<CollisionEvent>(type(), collider.get(), collidee.get(), normal, contacts, collisionArbiter);
}

} // namespace dve
