#pragma once

#include "foundation/events/Event.h"
#include "physics/VeskSpatialComponent.h"

namespace dve {

/// Two bodies have begun or ceased to touch. It goes to the entity of the collider, then to that of the
/// collidee, so a listener's own spatial may be either.
class CollisionEvent final : public Event {
    DVE_CLASS(CollisionEvent)

public:
    static inline const Name COLLISION_EVENT{"COLLISION_EVENT"};
    static inline const Name COLLISION_STOPPED_EVENT{"COLLISION_STOPPED_EVENT"};
    /// These two are never sent.
    static inline const Name ONGOING_COLLISION{"ONGOING_COLLISION"};
    static inline const Name PRE_COLLISION_EVENT{"PRE_COLLISION_EVENT"};

    CollisionEvent(Name type, VeskSpatialComponent* collider, VeskSpatialComponent* collidee,
                   Ref<PointObject> normal = {}, Ref<Array> contacts = {}, Ref<Arbiter> collisionArbiter = {})
        : Event(type), collider(collider), collidee(collidee), normal(std::move(normal)),
          contacts(std::move(contacts)), collisionArbiter(std::move(collisionArbiter))
    {
    }

    Ref<CollisionEvent> clone() const;

    /// Either may have lost its entity by now.
    Ref<VeskSpatialComponent> collider;
    Ref<VeskSpatialComponent> collidee;
    /// When solid shapes meet, a unit vector from the collider toward the collidee; else (0, 0).
    Ref<PointObject> normal;
    /// These two are null unless solid shapes meet.
    Ref<Array> contacts;
    Ref<Arbiter> collisionArbiter;
};

} // namespace dve
