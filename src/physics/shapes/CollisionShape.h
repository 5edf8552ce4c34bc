#pragma once

#include "foundation/markup/XmlNode.h"
#include "physics/shapes/IPhysicsShape.h"
#include "platform/rigidbody/RigidBody.h"

namespace dve {

class VeskManagerComponent;
class VeskSpatialComponent;

/// Describes one shape of a physics spatial, in pixels; a subclass gives it an outline.
///
/// Once it has been built for a spatial, every change has that spatial rebuild its shapes. A change that
/// would leave a circle or a polygon no area in the spatial's world is refused: the shape would meet nothing.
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
    /// A copy, as every change goes through the setter.
    Point shapeScale() const final { return _shapeScale; }
    void setShapeScale(Point scale) final { reshape(_shapeScale, scale); }

    /// The shape made last.
    RigidShape* internalShape() const { return _internalShape.get(); }
    /// The description's own surface values; always the same object, brought up to date.
    SurfaceMaterial& internalMaterial();

    /// Makes a shape for the spatial to attach to its body. Null if it would have no area, which is said
    /// where a file writes the description.
    RigidShape* createShape(VeskSpatialComponent& spatial, bool rebuild = true);
    /// Whether, scaled so, a circle or a polygon keeps an area in the world of the spatial.
    bool keepsAreaScaledBy(Point scale, const VeskSpatialComponent& spatial);
    /// What a shape of its kind needs to have an area, for the message that refuses one without.
    virtual std::string_view needs() const { return "Only a circle or a polygon is built."; }
    /// Forgets the spatial.
    void clearParent() { _parent = nullptr; }

protected:
    /// Keeps the description that the element of a field of its outline lies in.
    void outlineRead(const XmlNode& element);
    /// The bare outline, in world units; null where it has no area. Without a spatial, as while a file is
    /// read, a world unit is a pixel.
    virtual Ref<RigidShape> makeOutline(const VeskSpatialComponent* /*spatial*/, Point /*scale*/,
                                        double /*inverseScale*/)
    {
        return nullptr;
    }
    /// Whether the outline that makeOutline() would make has an area, without making it. A shape of the base
    /// kind has no outline to lose, and is skipped when it is built.
    virtual bool outlineHasArea(const VeskSpatialComponent* /*spatial*/, Point /*scale*/,
                                double /*inverseScale*/) const
    {
        return true;
    }

    template <class Field, class NewValue>
    void change(Field& field, const NewValue& value)
    {
        field = value;
        rebuildParent();
    }

    /// Changes a field that the outline is made of, unless that leaves it no area.
    template <class Field, class NewValue>
    void reshape(Field& field, const NewValue& value)
    {
        const NewValue former = field;
        field = value;
        if (!keepsArea()) {
            field = former;
            throw RangeError(std::string(needs()));
        }
        rebuildParent();
    }

private:
    bool keepsArea();
    void rebuildParent();
    void sayHasNoArea(const VeskManagerComponent& manager) const;

    Weak<VeskSpatialComponent> _parent;
    /// The element of a file that describes it.
    XmlNode _place;
    Ref<RigidShape> _internalShape;
    Ref<SurfaceMaterial> _internalMaterial = makeRef<SurfaceMaterial>();
    Text _material;
    double _density = 1;
    double _friction = 0.01;
    double _rollingFriction = 0.01;
    double _restitution = 0;
    bool _isTrigger = false;
    Point _shapeScale{1, 1};
};

} // namespace dve
