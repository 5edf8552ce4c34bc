#pragma once

#include "platform/rigidbody/RigidBody.h"

namespace dve {

/// A point at which two solid shapes touch, in world units.
class Contact final : public Object {
    DVE_CLASS(Contact)

public:
    Contact(Point position, double penetration) : position(position), penetration(penetration) {}

    const Point position;
    const double penetration;
};

/// One pair of shapes as they were when their bodies met.
class Arbiter final : public Object {
    DVE_CLASS(Arbiter)

public:
    Ref<RigidBody> body1;
    Ref<RigidBody> body2;
    /// A unit vector from the first body toward the second; zero for a sensor overlap.
    Point normal;
    /// Of `Contact`; null for a sensor overlap.
    Ref<Array> contacts;
};

/// The news that two bodies have begun or ceased to touch.
struct Interaction {
    enum class Phase { Begin, End };
    enum class Kind { Collision, Sensor };

    Phase phase = Phase::Begin;
    Kind kind = Kind::Collision;
    /// The first is the one that joined the world earlier.
    Ref<RigidBody> body1;
    Ref<RigidBody> body2;
    /// The user data of each body, kept from the beginning: by the end its owner may have been destroyed.
    Ref<Object> userData1;
    Ref<Object> userData2;
    /// Empty at the end.
    std::vector<Ref<Arbiter>> arbiters;
};

} // namespace dve
