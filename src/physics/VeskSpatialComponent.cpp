/*
 * Gives an entity a rigid body and keeps its state both in fields and in that body. Setters store
 * a value and pass it on if there is a body; getters read the body back into the field, so without
 * one the last known value answers. Positions and angles are in pixels and degrees here, in world
 * units and radians in the body. Setting a manager or adding the component leads to setUpBody,
 * which creates the body and copies the fields into it; leaveManager undoes this.
 */
#include "physics/VeskSpatialComponent.h"

#include "engine/DVE.h"
#include "engine/debug/Logger.h"
#include "physics/WorldUnits.h"
#include "rendering2D/spatial/PointChecks.h"
#include "rendering2D/spatial/RayHitInfo.h"

namespace dve {

namespace {

Ref<DynamicObject> filterAsData(const VeskSpatialComponent& spatial)
{
    const InteractionFilter filter = spatial.interactionFilter();
    return DynamicObject::of({{"collisionGroup", filter.collisionGroup},
                              {"collisionMask", filter.collisionMask},
                              {"sensorGroup", filter.sensorGroup},
                              {"sensorMask", filter.sensorMask}});
}

} // namespace

void VeskSpatialComponent::describe(ClassBuilder<VeskSpatialComponent>& type)
{
    using Self = VeskSpatialComponent;
    type.named("com.dorvik.vesk.VeskSpatialComponent")
        .extends<TickedComponent>()
        .implements<IVesk2DSpatialComponent, IPhysics2DSpatial, IMobileSpatialObject2D, ISpatialObject2D>()
        .property(
            "spatialManager", [](Self& self) -> ISpatialManager2D* { return self.spatialManager(); },
            &Self::setSpatialManager)
        .property("body", &Self::body)
        .property("position", &Self::position, &Self::setPosition)
        .property("x", &Self::x, &Self::setX)
        .editorIgnore()
        .editorData("inspectable", "true")
        .property("y", &Self::y, &Self::setY)
        .editorIgnore()
        .editorData("inspectable", "true")
        .property("rotation", &Self::rotation, &Self::setRotation)
        .property("size", &Self::_size, &Self::setSize)
        .property("linearVelocity", &Self::linearVelocity, &Self::setLinearVelocity)
        .property("angularVelocity", &Self::angularVelocity, &Self::setAngularVelocity)
        .property("collisionType", &Self::collisionType, &Self::setCollisionType)
        .property("collidesWithTypes", &Self::collidesWithTypes, &Self::setCollidesWithTypes)
        .property("objectMask", &Self::objectMask)
        .editorIgnore()
        .property("collisionShapes", &Self::collisionShapes, &Self::setCollisionShapes)
        .typeHint("com.dorvik.vesk.CollisionShape")
        .property("collisionShapeScale", &Self::collisionShapeScale, &Self::setCollisionShapeScale)
        .property("bodyType", &Self::bodyType, &Self::setBodyType)
        .typeHint("com.dorvik.vesk.BodyTypeEnum")
        .property("canMove", &Self::canMove, &Self::setCanMove)
        .property("canRotate", &Self::canRotate, &Self::setCanRotate)
        .property("canSleep", &Self::canSleep, &Self::setCanSleep)
        .editorData("defaultValue", "true")
        .property("collidesContinuously", &Self::collidesContinuously, &Self::setCollidesContinuously)
        .property("gravity", &Self::_gravity, &Self::setGravity)
        .field("autoAlign", &Self::autoAlign)
        .field("debugDisplayEnabled", &Self::debugDisplayEnabled)
        .property("spriteForPointChecks", &Self::spriteForPointChecks, &Self::setSpriteForPointChecks)
        .editorData("referenceType", "componentReference")
        .property("interactionFilter", &filterAsData)
        .property("worldExtents", &Self::worldExtents)
        .method("buildCollisionShapes", &Self::buildCollisionShapes)
        .method("castRay", &Self::castRay)
        .method("pointOccupied", &Self::pointOccupied, {false});
}

void VeskSpatialComponent::setSpatialManager(ISpatialManager2D* manager)
{
    // Runs first, because it needs the old manager to leave it. A manager of another kind casts to
    // null, and the spatial then stays without a body.
    leaveManager();
    _manager = dynamic_cast<VeskManagerComponent*>(manager);
    setUpBody();
}

void VeskSpatialComponent::onAdd()
{
    TickedComponent::onAdd();
    setUpBody();
    attachRenderer();
}

void VeskSpatialComponent::onRemove()
{
    TickedComponent::onRemove();
    leaveManager();
}

void VeskSpatialComponent::onAbandon()
{
    TickedComponent::onAbandon();
    leaveManager();
}

void VeskSpatialComponent::onReset()
{
    // attachRenderer looks for a renderer only when none is set, so one that is no longer
    // registered must be dropped first.
    if (DVE::IN_EDITOR && _spriteForPointChecks && !_spriteForPointChecks->isRegistered())
        _spriteForPointChecks = nullptr;
    attachRenderer();
}

// The types are compared by address, so only the three constants are known; any other pointer,
// null included, throws.
RigidBody::Kind VeskSpatialComponent::veskBodyType() const
{
    if (_bodyType == &BodyTypeEnum::DYNAMIC)
        return RigidBody::Kind::Dynamic;
    if (_bodyType == &BodyTypeEnum::KINEMATIC)
        return RigidBody::Kind::Kinematic;
    if (_bodyType == &BodyTypeEnum::STATIC)
        return RigidBody::Kind::Static;
    throw Error("Unknown body type.");
}

void VeskSpatialComponent::setUpBody()
{
    if (!_manager || _body)
        return;
    // Comes first, since it may create the world that buildCollisionShapes looks for at the end.
    _manager->addSpatialObject(*this);
    _body = makeRef<RigidBody>(veskBodyType());
    // Through the user data, queries and collision events find their way from the body back to
    // this spatial; the tag brings it to the manager's listeners.
    _body->userData = this;
    _body->setTag(_manager->bodyCallbackType());
    // Now that there is a body, these setters write the stored values through to it, converted
    // where needed.
    setPosition(_position);
    setRotation(_rotation);
    setCollidesContinuously(_collidesContinuously);
    setCanMove(_canMove);
    setCanRotate(_canRotate);
    setLinearVelocity(_linearVelocity);
    setAngularVelocity(_angularVelocity);
    _body->setConstantForce(*_gravity);
    buildCollisionShapes();
}

// Keeps `_manager`, so that adding the component again can give it a new body.
void VeskSpatialComponent::leaveManager()
{
    destroyBody();
    if (_manager)
        _manager->removeSpatialObject(*this);
}

void VeskSpatialComponent::destroyBody()
{
    if (!_body)
        return;
    _body->removeShapes();
    if (RigidWorld* world = _body->world())
        world->remove(*_body);
    _body = nullptr;
}

Point VeskSpatialComponent::position() const
{
    if (isLive())
        _position = fromWorld(_body->position(), _manager->inverseScale(), _position);
    return _position;
}

// Ignores a position that is not finite, so the former one stays. At 50 pixels to a unit, x = 100
// puts the body at 2.
void VeskSpatialComponent::setPosition(Point position)
{
    if (!position.isFinite())
        return;
    _position = position;
    if (isLive())
        _body->setPosition(position * _manager->inverseScale());
}

double VeskSpatialComponent::rotation() const
{
    // fmod keeps the sign: 450 degrees read as 90, and -450 as -90. As `_rotation` then holds the
    // wrapped angle, `_givenRotation` keeps the one that was set.
    if (_body)
        _rotation = std::fmod(fromWorld(_body->angle(), radiansPerDegree, _givenRotation), 360);
    return _rotation;
}

void VeskSpatialComponent::setRotation(double degrees)
{
    if (!std::isfinite(degrees))
        return;
    _rotation = _givenRotation = degrees;
    if (_body)
        _body->setAngle(degrees * radiansPerDegree);
}

Point VeskSpatialComponent::linearVelocity() const
{
    // The manager makes no steps in the editor, so the stored velocity stays exactly as it was
    // set.
    if (isLive() && !DVE::IN_EDITOR)
        _linearVelocity = fromWorld(_body->velocity(), _manager->inverseScale(), _linearVelocity);
    return _linearVelocity;
}

void VeskSpatialComponent::setLinearVelocity(Point velocity)
{
    if (!velocity.isFinite())
        return;
    _linearVelocity = velocity;
    if (isLive())
        _body->setVelocity(velocity * _manager->inverseScale());
}

double VeskSpatialComponent::angularVelocity() const
{
    if (_body && !DVE::IN_EDITOR)
        _angularVelocity = fromWorld(_body->angularVelocity(), radiansPerDegree, _angularVelocity);
    return _angularVelocity;
}

void VeskSpatialComponent::setAngularVelocity(double velocity)
{
    if (!std::isfinite(velocity))
        return;
    _angularVelocity = velocity;
    if (_body)
        _body->setAngularVelocity(velocity * radiansPerDegree);
}

void VeskSpatialComponent::setBodyType(const BodyTypeEnum* type)
{
    _bodyType = type;
    if (_body)
        _body->setKind(veskBodyType());
}

// Without a body the flag waits in its field until setUpBody passes it on.
void VeskSpatialComponent::setCanMove(bool can)
{
    _canMove = can;
    if (_body)
        _body->setAllowsMovement(can);
}

void VeskSpatialComponent::setCanRotate(bool can)
{
    _canRotate = can;
    if (_body)
        _body->setAllowsRotation(can);
}

void VeskSpatialComponent::setCollidesContinuously(bool continuously)
{
    _collidesContinuously = continuously;
    if (_body)
        _body->collidesContinuously = continuously;
}

void VeskSpatialComponent::setGravity(Point force)
{
    _gravity = force;
    // The force is in world units already, so it is not divided by the scale.
    if (_body)
        _body->setConstantForce(force);
}

void VeskSpatialComponent::setCollisionType(Ref<ObjectType> type)
{
    _collisionType = std::move(type);
    rebuildIfLive();
}

void VeskSpatialComponent::setCollidesWithTypes(Ref<ObjectType> types)
{
    _collidesWithTypes = std::move(types);
    rebuildIfLive();
}

// Without a type the body is in the group of the lowest bit, and without types to collide with its
// mask has all bits set. Sensors use the same pair: type bits 4 and accepted bits 3 give {4, 3, 4,
// 3}.
InteractionFilter VeskSpatialComponent::interactionFilter() const
{
    const std::int32_t group = _collisionType ? _collisionType->bits() : 1;
    const std::int32_t mask = _collidesWithTypes ? _collidesWithTypes->bits() : -1;
    return {group, mask, group, mask};
}

void VeskSpatialComponent::setCollisionShapes(std::vector<Ref<CollisionShape>> shapes)
{
    _collisionShapes = std::move(shapes);
    // The other methods use each entry without a null check.
    std::erase(_collisionShapes, nullptr);
    rebuildIfLive();
}

Point VeskSpatialComponent::collisionShapeScale() const
{
    // The first shape speaks for all, even where shapes came with different scales.
    return _collisionShapes.empty() ? _collisionShapeScale : _collisionShapes.front()->shapeScale();
}

void VeskSpatialComponent::setCollisionShapeScale(Point scale)
{
    if (!isLive() || _collisionShapes.empty()) {
        _collisionShapeScale = scale;
        return;
    }
    // A shape of no area would meet nothing: the shapes keep their scale.
    for (const auto& shape : _collisionShapes)
        if (!shape->keepsAreaScaledBy(scale, *this))
            throw RangeError(fmt::format("Scaled by {}, a collision shape has no area. {}", scale.toString(),
                                         shape->needs()));
    // Only now is anything changed: every shape has passed the check, so a refusal leaves all of
    // them and the stored scale as they were.
    _collisionShapeScale = scale;
    for (const auto& shape : _collisionShapes) {
        // Else each would have all of them rebuilt.
        shape->clearParent();
        shape->setShapeScale(scale);
    }
    buildCollisionShapes();
}

void VeskSpatialComponent::rebuildIfLive()
{
    if (isLive())
        buildCollisionShapes();
}

void VeskSpatialComponent::buildCollisionShapes()
{
    if (!isLive())
        return Logger::warn(this, "buildCollisionShapes",
                            "Cannot build collision shapes prior to registration.");

    _body->removeShapes();
    // In the editor the default box of a spatial without shapes is not drawn.
    _body->debugDraw = !(_collisionShapes.empty() && DVE::IN_EDITOR);
    if (_collisionShapes.empty())
        addDefaultBox();
    // A description may yield no shape; it is left out and the others are still added.
    for (const auto& description : _collisionShapes)
        if (RigidShape* shape = description->createShape(*this))
            _body->addShape(*shape);
    // On the first build the body enters the world only now, after its shapes were added.
    if (RigidWorld* world = _manager->space())
        world->add(*_body);
}

// A spatial without shapes gets a box of its own size: at 50 pixels to a unit, 100 by 50 pixels
// make a box of 2 by 1. If the size has no area, the body is left without a shape.
void VeskSpatialComponent::addDefaultBox()
{
    const auto shape = RigidShape::box(*_size * _manager->inverseScale());
    if (!shape)
        return Logger::warn(this, "buildCollisionShapes", "A box of size {} has no area and is skipped.",
                            _size->toString());
    shape->userData = this;
    _body->addShape(*shape);
}

// Ignores null, so a renderer cannot be cleared this way; onReset empties the field itself. The
// size is taken over only when a renderer is already set, so the first one leaves the spatial's
// size alone.
void VeskSpatialComponent::setSpriteForPointChecks(DisplayObjectRenderer* renderer)
{
    if (!renderer)
        return;
    if (_spriteForPointChecks)
        _size = renderer->size().value_or(*_size);
    _spriteForPointChecks = renderer;
}

void VeskSpatialComponent::attachRenderer()
{
    if (isRegistered() && !_spriteForPointChecks)
        setSpriteForPointChecks(findRendererFollowing(*this));
}

Rectangle VeskSpatialComponent::box() const
{
    return boxAround(position(), *_size);
}

std::optional<Rectangle> VeskSpatialComponent::worldExtents() const
{
    return extentsOf(_spriteForPointChecks.lock().get(), box());
}

// Without a renderer, a box that is not empty decides alone, with the point taken as given and
// mask, scene and conversion left out. Otherwise the point is converted first, and one that is not
// in the scene counts as free. Renderer or body can then claim it, but only the renderer is given
// the mask.
bool VeskSpatialComponent::pointOccupied(Point point, const ObjectType* mask, IScene2D* scene,
                                         bool convertFromScreen)
{
    const auto renderer = _spriteForPointChecks.lock();
    if (const Rectangle own = box(); !renderer && !own.isEmpty())
        return own.contains(point);
    const auto [worldPoint, inScene] = pointInWorld(point, scene, renderer.get(), convertFromScreen);
    if (!inScene)
        return false;
    // Where the renderer shows nothing, the body's exact shapes still count.
    return (renderer && renderer->pointOccupied(worldPoint, mask)) ||
           (isLive() && _body->contains(worldPoint * _manager->inverseScale()));
}

} // namespace dve
