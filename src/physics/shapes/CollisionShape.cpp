/*
 * Holds the surface values and the scale of a shape, and turns them into a rigid shape for a
 * spatial's body. createShape remembers the spatial as a weak parent, and from then on a changed
 * value makes that parent build its shapes again. A change to the outline is first tested by
 * keepsArea, in the parent's world if there is one. Subclasses supply both the outline and the
 * area test, and the two must agree.
 */
#include "physics/shapes/CollisionShape.h"

#include "engine/debug/Logger.h"
#include "engine/serialization/Serializer.h"
#include "foundation/Runtime.h"
#include "physics/VeskSpatialComponent.h"

namespace dve {

namespace {

// Gives Runtime a type under which to keep the tag that SENSORS() hands out.
struct SensorTag {
    Ref<BodyTag> tag = makeRef<BodyTag>();
};

} // namespace

void CollisionShape::describe(ClassBuilder<CollisionShape>& type)
{
    using Self = CollisionShape;
    type.named("com.dorvik.vesk.CollisionShape")
        .implements<IPhysicsShape>()
        .staticProperty("SENSORS", [] { return &SENSORS(); })
        .property("internalShape", &Self::internalShape)
        .property("material", &Self::material, &Self::setMaterial)
        .property("density", &Self::density, &Self::setDensity)
        .editorData("defaultValue", "1")
        .property("friction", &Self::friction, &Self::setFriction)
        .property("rollingFriction", &Self::rollingFriction, &Self::setRollingFriction)
        .property("restitution", &Self::restitution, &Self::setRestitution)
        .property("isTrigger", &Self::isTrigger, &Self::setIsTrigger)
        .property("shapeScale", &Self::shapeScale, &Self::setShapeScale)
        .keepsPlace(&Self::outlineRead)
        .property("internalMaterial", &Self::internalMaterial)
        .method("createShape", &Self::createShape, {true})
        .method("clearParent", &Self::clearParent);
}

BodyTag& CollisionShape::SENSORS()
{
    return *Runtime::get<SensorTag>().tag;
}

SurfaceMaterial& CollisionShape::internalMaterial()
{
    // The values are copied in at each call, so anything written to the returned material from
    // outside lasts only until the next one. The one friction value serves as both static and
    // dynamic friction.
    SurfaceMaterial& own = *_internalMaterial;
    own.elasticity = _restitution;
    own.staticFriction = own.dynamicFriction = _friction;
    own.density = _density;
    own.rollingFriction = _rollingFriction;
    return own;
}

RigidShape* CollisionShape::createShape(VeskSpatialComponent& spatial, bool rebuild)
{
    VeskManagerComponent* manager = spatial.spatialManager();
    if (!manager || !spatial.body())
        return nullptr;
    // Set before the outline is made, so that a shape skipped for having no area is still built
    // again when a later change gives it one.
    _parent = &spatial;
    // Without a rebuild, the former outline stays with the scale it was made at; the material,
    // filter and sensor flag below are still brought up to date.
    if (rebuild || !_internalShape)
        _internalShape = makeOutline(&spatial, shapeScale(), manager->inverseScale());
    if (!_internalShape) {
        sayHasNoArea(*manager);
        return nullptr;
    }

    // A name that the table does not hold sets nothing: the shape keeps the material it has, and
    // the description's own values are not used instead.
    if (_material.empty())
        _internalShape->setMaterial(internalMaterial());
    else if (SurfaceMaterial* named = manager->materialManager().getMaterial(_material.toName()))
        _internalShape->setMaterial(*named);
    _internalShape->setFilter(spatial.interactionFilter());
    _internalShape->setSensor(_isTrigger);
    spatial.body()->setTag(SENSORS(), _isTrigger);
    _internalShape->userData = &spatial;
    return _internalShape.get();
}

bool CollisionShape::keepsAreaScaledBy(Point scale, const VeskSpatialComponent& spatial)
{
    const VeskManagerComponent* manager = spatial.spatialManager();
    return outlineHasArea(&spatial, scale, manager ? manager->inverseScale() : 1);
}

bool CollisionShape::keepsArea()
{
    // The lock fails before the first createShape, after clearParent and once the spatial is gone.
    // The test then takes a pixel as a world unit.
    if (const auto spatial = _parent.lock())
        return keepsAreaScaledBy(shapeScale(), *spatial);
    return outlineHasArea(nullptr, shapeScale(), 1);
}

// A circle of radius 0.001 passes while no spatial is known, but an inverseScale of 0.001 leaves
// it 0.000001, below the 0.00001 it needs.
void CollisionShape::sayHasNoArea(const VeskManagerComponent& manager) const
{
    // A file's value that leaves no area is refused as it is read, but a coarser world can still take it
    // away.
    if (!_place)
        return Logger::warn(this, "createShape", "The collision shape has no area and is skipped. {}",
                            needs());
    Serializer& serializer = Serializer::instance();
    const std::string what =
        fmt::format("the collision shape is left out: it has no area in a world of scale {}. {}",
                    manager.scale(), needs());
    if (serializer.isBuilding())
        serializer.reportFault(_place, what);
    else
        serializer.reportRunFault(_place, what);
}

void CollisionShape::outlineRead(const XmlNode& element)
{
    // The element passed in holds a single property, such as the radius; its parent is the one
    // that describes the whole shape.
    _place = element.parent();
}

void CollisionShape::rebuildParent()
{
    // With no parent there is nothing to rebuild, and the new value waits for the next
    // createShape.
    if (const auto spatial = _parent.lock())
        spatial->buildCollisionShapes();
}

} // namespace dve
