/*
 * Moves an entity by its velocities outside the editor and makes it findable through a spatial
 * manager. The manager lists the component from onAdd to onRemove, and one that is set in between
 * is swapped at once. Extents and point tests go to the attached renderer if there is one,
 * otherwise to a box around the position. Manager and renderer are held weakly, so this component
 * keeps neither alive.
 */
#include "rendering2D/spatial/SimpleSpatialComponent.h"

#include "engine/DVE.h"
#include "rendering2D/spatial/PointChecks.h"
#include "rendering2D/spatial/RayHitInfo.h"

namespace dve {

void SimpleSpatialComponent::describe(ClassBuilder<SimpleSpatialComponent>& type)
{
    using Self = SimpleSpatialComponent;
    type.named("com.dorvik.rendering2D.SimpleSpatialComponent")
        .extends<TickedComponent>()
        .implements<IMobileSpatialObject2D, ISpatialObject2D>()
        .property("position", &Self::position, &Self::setPosition)
        .property("x", &Self::x, &Self::setX)
        .editorIgnore()
        .editorData("inspectable", "true")
        .property("y", &Self::y, &Self::setY)
        .editorIgnore()
        .editorData("inspectable", "true")
        .property("rotation", &Self::rotation, &Self::setRotation)
        .property("size", &Self::_size, &Self::setSize)
        .editorData("defaultValue", "100|100")
        .property("linearVelocity", &Self::_linearVelocity, &Self::setLinearVelocity)
        .property("angularVelocity", &Self::angularVelocity, &Self::setAngularVelocity)
        .property("objectMask", &Self::objectMask, &Self::setObjectMask)
        .property("spatialManager", &Self::spatialManager, &Self::setSpatialManager)
        .editorData("referenceType", "componentReference")
        .property("spriteForPointChecks", &Self::spriteForPointChecks, &Self::setSpriteForPointChecks)
        .editorData("referenceType", "componentReference")
        .property("worldExtents", &Self::worldExtents)
        .method("castRay", &Self::castRay)
        .method("pointOccupied", &Self::pointOccupied, {false});
}

void SimpleSpatialComponent::setSpatialManager(ISpatialManager2D* manager)
{
    // The old manager is left first, while the pointer still names it. An unregistered component
    // just stores the new one, and onAdd joins it.
    if (isRegistered() && _spatialManager)
        _spatialManager->removeSpatialObject(*this);
    _spatialManager = manager;
    if (isRegistered() && manager)
        manager->addSpatialObject(*this);
}

void SimpleSpatialComponent::setSpriteForPointChecks(DisplayObjectRenderer* renderer)
{
    if (!renderer || _spriteForPointChecks == renderer)
        return;
    // The first renderer leaves _size as it was set. A later one overwrites it if it has a size.
    if (_spriteForPointChecks && renderer->size())
        _size = *renderer->size();
    _spriteForPointChecks = renderer;
}

std::optional<Rectangle> SimpleSpatialComponent::worldExtents() const
{
    return extentsOf(_spriteForPointChecks.lock().get(), box());
}

bool SimpleSpatialComponent::pointOccupied(Point point, const ObjectType* mask, IScene2D* scene,
                                           bool convertFromScreen)
{
    const auto renderer = _spriteForPointChecks.lock();
    return renderer ? rendererOccupies(*renderer, point, mask, scene, convertFromScreen)
                    : box().contains(point);
}

void SimpleSpatialComponent::onTick(double deltaTime)
{
    if (DVE::IN_EDITOR)
        return;
    // A velocity of 60 over a tick of 0.5 seconds moves the object by 30 pixels.
    _position += *_linearVelocity * deltaTime;
    _rotation += _angularVelocity * deltaTime;
}

void SimpleSpatialComponent::onAdd()
{
    TickedComponent::onAdd();
    if (_spatialManager)
        _spatialManager->addSpatialObject(*this);
    attachRenderer();
}

void SimpleSpatialComponent::onRemove()
{
    TickedComponent::onRemove();
    // The manager stays stored, so adding the component again lists it again.
    if (_spatialManager)
        _spatialManager->removeSpatialObject(*this);
}

void SimpleSpatialComponent::onReset()
{
    // In the editor a renderer that is no longer registered is let go, since attachRenderer would
    // otherwise keep it and not look for another.
    if (DVE::IN_EDITOR && _spriteForPointChecks && !_spriteForPointChecks->isRegistered())
        _spriteForPointChecks = nullptr;
    attachRenderer();
}

Rectangle SimpleSpatialComponent::box() const
{
    // The rotation plays no part: a box of 100 by 20 keeps these sides at any angle.
    return boxAround(_position, *_size);
}

void SimpleSpatialComponent::attachRenderer()
{
    if (!_spriteForPointChecks)
        _spriteForPointChecks = findRendererFollowing(*this);
}

} // namespace dve
