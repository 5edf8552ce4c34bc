#pragma once

#include "physics/shapes/IPhysicsShape.h"
#include "platform/rigidbody/RigidBody.h"

namespace dve {

class VeskSpatialComponent;

/// Describes one shape of a physics spatial, in pixels; a subclass gives it an outline.
///
/// Once it has been built for a spatial, every change has that spatial rebuild its shapes.
class CollisionShape : public Object, public IPhysicsShape {
    DVE_CLASS(CollisionShape)

public:
    /// Carried by the bodies whose last-built description is a trigger.
    static BodyTag& SENSORS();

    /// A name in the material table. With one, the description's own surface values do not count.
    const Text& material() const { return _material; }
    void setMaterial(Text name) { change(_material, name); }
    double density() const final { return _density; }
    void setDensity(double density) final { change(_density, density); }
    double friction() const final { return _friction; }
    void setFriction(double friction) final { change(_friction, friction); }
    double rollingFriction() const { return _rollingFriction; }
    void setRollingFriction(double friction) { change(_rollingFriction, friction); }
    double restitution() const final { return _restitution; }
    void setRestitution(double restitution) final { change(_restitution, restitution); }
    bool isTrigger() const final { return _isTrigger; }
    void setIsTrigger(bool trigger) final { change(_isTrigger, trigger); }
    Point shapeScale() const final { return *_shapeScale; }
    void setShapeScale(Point scale) final { change(_shapeScale, scale); }

    /// The shape made last.
    RigidShape* internalShape() const { return _internalShape.get(); }
    /// The description's own surface values; always the same object, brought up to date.
    SurfaceMaterial& internalMaterial();

    /// Makes a shape for the spatial to attach to its body; null, with a warning, if it would have no area.
    RigidShape* createShape(VeskSpatialComponent& spatial, bool rebuild = true);
    /// Forgets the spatial.
    void clearParent() { _parent = nullptr; }

protected:
    /// The bare outline, in world units.
    virtual Ref<RigidShape> makeOutline(const VeskSpatialComponent& /*spatial*/, double /*inverseScale*/)
    {
        return nullptr;
    }

    template <class Field, class NewValue>
    void change(Field& field, const NewValue& value)
    {
        field = value;
        rebuildParent();
    }

private:
    void rebuildParent();

    Weak<VeskSpatialComponent> _parent;
    Ref<RigidShape> _internalShape;
    Ref<SurfaceMaterial> _internalMaterial = makeRef<SurfaceMaterial>();
    Text _material;
    double _density = 1;
    double _friction = 0.01;
    double _rollingFriction = 0.01;
    double _restitution = 0;
    bool _isTrigger = false;
    Live<Point> _shapeScale = Point{1, 1};
};

} // namespace dve
