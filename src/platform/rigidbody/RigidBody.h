#pragma once

#include "platform/rigidbody/RigidShape.h"

struct cpBody;

namespace dve {

class RigidWorld;

/// A mark that bodies carry, by which listeners choose the bodies that they hear of.
class BodyTag final : public Object {
    DVE_CLASS(BodyTag)
};

/// Shapes that move as one and turn about the body's position, in world units and radians.
///
/// A write that is not finite is ignored, and one beyond a thousand million is cut to that.
class RigidBody final : public Object {
    DVE_CLASS(RigidBody)

public:
    enum class Kind {
        /// Moved by gravity, impulses, collisions and joints.
        Dynamic,
        /// Moved only by its position and velocity.
        Kinematic,
        /// Has no velocity.
        Static
    };

    /// The shortest way between two bodies.
    struct Gap {
        /// 0 or less where they overlap; infinite when either has no shape.
        double distance = infinity;
        /// Where it starts, on the outline of the first body.
        Point closestPoint;
    };

    explicit RigidBody(Kind kind = Kind::Dynamic);
    ~RigidBody() override;

    /// Neither needs to be in a world.
    static Gap gapBetween(const RigidBody& first, const RigidBody& second);

    Kind kind() const { return _kind; }
    void setKind(Kind kind);
    bool isDynamic() const { return _kind == Kind::Dynamic; }
    RigidWorld* world() const { return _world; }

    Point position() const;
    void setPosition(Point position);
    double angle() const;
    void setAngle(double radians);
    Point velocity() const;
    void setVelocity(Point velocity);
    double angularVelocity() const;
    void setAngularVelocity(double velocity);
    Point localToWorld(Point point) const;
    Point worldToLocal(Point point) const;

    /// That of the shapes, or 1 where they have none.
    double mass() const { return _mass; }
    /// Acts on a dynamic body in every step.
    Point constantForce() const { return _constantForce; }
    void setConstantForce(Point force);
    /// Only a dynamic body yields to these two.
    void applyImpulse(Point impulse);
    void applyAngularImpulse(double impulse);

    /// While one of these is off, steps take that velocity away.
    bool allowsMovement() const { return _allowsMovement; }
    void setAllowsMovement(bool allow);
    bool allowsRotation() const { return _allowsRotation; }
    void setAllowsRotation(bool allow);

    const std::vector<Ref<RigidShape>>& shapes() const { return _shapes; }
    /// Ignores a shape that has a body.
    void addShape(RigidShape& shape);
    void removeShapes();
    bool contains(Point worldPoint) const;

    bool hasTag(const BodyTag& tag) const;
    void setTag(BodyTag& tag, bool carried = true);

    /// Keeps the position of a dynamic body from passing through a solid shape within one step.
    bool collidesContinuously = false;
    bool debugDraw = true;
    Weak<Object> userData;

private:
    friend class RigidJoint;
    friend class RigidWorld;

    void updateMass();
    void updateShapeBounds();
    void restrain();
    void move(double seconds);
    void accelerate(Point gravity, double seconds);

    cpBody* _handle;
    Kind _kind = Kind::Dynamic;
    RigidWorld* _world = nullptr;
    /// Rises in the order in which bodies joined the world.
    std::uint64_t _serial = 0;
    double _mass = 1;
    Point _constantForce;
    bool _allowsMovement = true;
    bool _allowsRotation = true;
    std::vector<Ref<RigidShape>> _shapes;
    std::vector<Ref<BodyTag>> _tags;
};

} // namespace dve
