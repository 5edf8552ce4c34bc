/*
 * Gives the physics tests a gravity-free world, circles to put in it and a record of the collision
 * events they receive. ball() builds an entity and subscribes to its events, steps() drives the
 * world, and the listeners fill `events` and `lastEvent` for the test to compare.
 */
#pragma once

#include "physics/CollisionEvent.h"
#include "physics/shapes/CircleCollisionShape.h"
#include "support/EngineTest.h"

namespace dve::test {

/// An engine whose entity "Level" has a physics world without gravity.
class PhysicsTest : public EngineTest {
protected:
    explicit PhysicsTest(Configuration configuration = Configuration::Development) : EngineTest(configuration)
    {
        manager->setGravity({});
    }

    /// A named entity whose "Spatial" is a circle of radius 10. Its collision events go to `events`.
    Ref<VeskSpatialComponent> ball(const std::string& name, Point position,
                                   const BodyTypeEnum& type = BodyTypeEnum::DYNAMIC, bool trigger = false)
    {
        const auto shape = makeRef<CircleCollisionShape>();
        shape->setRadius(10);
        shape->setIsTrigger(trigger);
        const auto entity = newEntity(name);
        const auto spatial = addComponent<VeskSpatialComponent>(entity, "Spatial");
        spatial->setPosition(position);
        spatial->setBodyType(&type);
        spatial->setCollisionShapes({shape});
        // Registration comes last, when position, type and shape are already set.
        spatial->setSpatialManager(manager.get());
        // The name is copied into the listener, which outlives this call. These listeners are
        // added before any from the test, so an event is recorded even if a later listener
        // destroys the entity.
        for (const Name kind : {CollisionEvent::COLLISION_EVENT, CollisionEvent::COLLISION_STOPPED_EVENT})
            entity->eventDispatcher().addEventListener(kind, [this, name](Event& event) {
                // The reference keeps the event, and the colliders it names, alive until the next
                // event or a reset.
                lastEvent = &static_cast<CollisionEvent&>(event);
                events.push_back(name +
                                 (event.type() == CollisionEvent::COLLISION_EVENT ? " begin" : " end"));
            });
        return spatial;
    }

    Ref<VeskSpatialComponent> sensor(const std::string& name, Point position)
    {
        return ball(name, position, BodyTypeEnum::KINEMATIC, true);
    }

    /// Runs exactly so many steps of the world, and no tick.
    void steps(int count = 1)
    {
        // One call with the time of one step runs one step. The engine's loop is bypassed, so
        // nothing that waits for a tick moves on.
        for (int step = 0; step < count; ++step)
            manager->onFrame(1.0 / Stage::frameRate);
    }

    // Empties the record, so the next check sees only what happened since.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    Ref<VeskManagerComponent> manager =
        addComponent<VeskManagerComponent>(newEntity("Level"), "SpatialManager");
    std::vector<std::string> events;
    Ref<CollisionEvent> lastEvent;
};

// Compares by distance, not by coordinate. A NaN on either side fails.
MATCHER_P2(IsAbout, expected, tolerance, "")
{
    return (arg - expected).length() <= tolerance;
}

} // namespace dve::test
