/*
 * Runs a level's rigid body world. Spatials register through addSpatialObject, which creates the
 * world if there is none yet; onFrame then steps it by fixed amounts and, with visual debugging
 * on, draws the outcome. Listeners on the world turn the beginning and end of contacts into
 * CollisionEvents on the entities concerned. Objects without a rigid body go to a second, plain
 * manager. Spatials are held weakly, so code that walks their list has to check each entry.
 */
#include "physics/VeskManagerComponent.h"

#include "engine/DVE.h"
#include "engine/DVUtil.h"
#include "engine/core/loop/LoopOrder.h"
#include "engine/core/loop/ProcessManager.h"
#include "engine/debug/Logger.h"
#include "foundation/Lists.h"
#include "foundation/values/Numbers.h"
#include "physics/CollisionEvent.h"
#include "platform/rigidbody/WorldDrawer.h"
#include "platform/stage/Stage.h"
#include "rendering2D/renderers/DisplayObjectRenderer.h"

namespace dve {

namespace {

// Reports one meeting to both entities. Both events name collider and collidee in the same order,
// so a listener may find its own spatial in either place. If one spatial is null or has no owner,
// the other is still told. A null `collision` gives a zero normal and no contacts.
void sendCollisionEvent(Name type, const Interaction& interaction, Arbiter* collision)
{
    const auto collider = interaction.userData1.as<VeskSpatialComponent>();
    const auto collidee = interaction.userData2.as<VeskSpatialComponent>();
    for (const auto& spatial : {collider, collidee}) {
        // Each entity gets an event of its own, so that what one listener does to it stays there.
        if (const Ref<IEntity> entity = spatial ? spatial->owner() : nullptr)
            entity->eventDispatcher().dispatchEvent(
                makeRef<CollisionEvent>(type, collider.get(), collidee.get(),
                                        makeRef<PointObject>(collision ? collision->normal : Point()),
                                        collision ? collision->contacts : nullptr, collision));
    }
}

// Sends an event for each arbiter: three arbiters give each entity three events, while reportEnd
// sends just one, so begins and ends cannot be counted against each other. For sensors the arbiter
// is held back.
void reportBeginning(const Interaction& interaction)
{
    const bool solid = interaction.kind == Interaction::Kind::Collision;
    for (const auto& arbiter : interaction.arbiters)
        sendCollisionEvent(CollisionEvent::COLLISION_EVENT, interaction, solid ? arbiter.get() : nullptr);
}

void reportEnd(const Interaction& interaction)
{
    sendCollisionEvent(CollisionEvent::COLLISION_STOPPED_EVENT, interaction, nullptr);
}

} // namespace

void VeskManagerComponent::describe(ClassBuilder<VeskManagerComponent>& type)
{
    using Self = VeskManagerComponent;
    type.named("com.dorvik.vesk.VeskManagerComponent")
        .extends<EntityComponent>()
        .implements<IAnimatedObject, IPhysics2DManager, ISpatialManager2D>()
        .property("scale", &Self::scale, &Self::setScale)
        .editorData("defaultValue", "1")
        .property("inverseScale", &Self::inverseScale)
        .property("gravity", &Self::_gravity, &Self::setGravity)
        .field("velocityIterations", &Self::velocityIterations)
        .field("positionIterations", &Self::positionIterations)
        .property("allowSleep", &Self::allowSleep, &Self::setAllowSleep)
        .editorData("defaultValue", "true")
        .property("worldBounds", &Self::_worldBounds, &Self::setWorldBounds)
        .editorData("defaultValue", "-10000|-10000|20000|20000")
        .property("visualDebugging", &Self::visualDebugging, &Self::setVisualDebugging)
        .property("debugLayerPosition", &Self::_debugLayerPosition, &Self::setDebugLayerPosition)
        .property("ignoreTimeScale", &Self::ignoreTimeScale, &Self::setIgnoreTimeScale)
        .property("materialManager", &Self::materialManager, &Self::setMaterialManager)
        .property("space", &Self::space)
        .property("bodyCallbackType", &Self::bodyCallbackType)
        .property("shapeDebugger", &Self::shapeDebugger)
        .property("debugDrawer", &Self::debugDrawer)
        .property("spatialObjectList", &Self::spatialObjectList)
        .method("addSpatialObject", &Self::addSpatialObject)
        .method("removeSpatialObject", &Self::removeSpatialObject)
        .method("onFrame", &Self::onFrame);
}

VeskManagerComponent::VeskManagerComponent() = default;
VeskManagerComponent::~VeskManagerComponent() = default;

std::vector<Ref<IVesk2DSpatialComponent>> VeskManagerComponent::spatialObjectList() const
{
    std::vector<Ref<IVesk2DSpatialComponent>> spatials;
    for (const auto& spatial : _physicsObjects)
        if (spatial)
            spatials.push_back(spatial.lock());
    return spatials;
}

VeskMaterialManager& VeskManagerComponent::materialManager()
{
    if (!_materialManager)
        _materialManager = &VeskMaterialManager::instance();
    return *_materialManager;
}

void VeskManagerComponent::setMaterialManager(VeskMaterialManager* table)
{
    // The shared table is a default and may be replaced; any other table stays until onRemove lets
    // go of it.
    if (_materialManager && _materialManager != &VeskMaterialManager::instance())
        throw Error("Material manager already set!");
    _materialManager = table;
}

// At 0.001 pixels to a unit, a million pixels span 1e9 units, which must lie within `farthest`; at
// 100000, one pixel is 0.00001 units, which must not be finer than `finestDetail`.
static_assert(VeskManagerComponent::finestScale * RigidShape::farthest >= 1e6 &&
              VeskManagerComponent::coarsestScale * RigidShape::finestDetail <= 1);

void VeskManagerComponent::setScale(double scale)
{
    // Asked as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= finestScale && scale <= coarsestScale))
        throw RangeError(
            fmt::format("The scale must be from {} to {} pixels to a world unit: the world holds "
                        "nothing past {} units, nor finer than {}, and a level needs a million "
                        "pixels held and one told apart.",
                        numberToString(finestScale), numberToString(coarsestScale),
                        numberToString(RigidShape::farthest), numberToString(RigidShape::finestDetail)));
    _scale = scale;
}

void VeskManagerComponent::setGravity(Point gravity)
{
    _gravity = gravity;
    // Unlike positions, gravity is not divided by the scale: it is in world units.
    if (_space)
        _space->setGravity(gravity);
}

void VeskManagerComponent::setWorldBounds(Rectangle bounds)
{
    if (_space)
        Logger::warn(this, "WorldBounds", "This property cannot be changed once the world has been created!");
    else
        _worldBounds = bounds;
}

void VeskManagerComponent::addSpatialObject(ISpatialObject2D& object)
{
    auto* spatial = dynamic_cast<IVesk2DSpatialComponent*>(&object);
    if (!spatial)
        return _otherItems->addSpatialObject(object);
    // With a second entry for the same spatial, a single removal would leave one behind.
    if (containsItem(_physicsObjects, spatial))
        return;
    _physicsObjects.emplace_back(spatial);
    // Must follow the insertion: a shipping build creates no world while the list is empty.
    createWorldIfNeeded();
}

void VeskManagerComponent::removeSpatialObject(ISpatialObject2D& object)
{
    if (auto* spatial = dynamic_cast<IVesk2DSpatialComponent*>(&object))
        eraseLast(_physicsObjects, spatial);
    else
        _otherItems->removeSpatialObject(object);
}

void VeskManagerComponent::onAdd()
{
    materialManager();
    DVE::processManager().addAnimatedObject(this, loopOrder::physics);
    createWorldIfNeeded();
}

void VeskManagerComponent::onRemove()
{
    if (_space) {
        // With the listeners gone first, emptying the world cannot send events.
        _space->removeListeners();
        _space->clear();
    }
    if (_shapeDebugger)
        _shapeDebugger->clear();
    _shapeDebugger = nullptr;
    _materialManager = nullptr;
    DVE::processManager().removeAnimatedObject(this);
}

void VeskManagerComponent::createWorldIfNeeded()
{
    if (_space || (DVE::IS_SHIPPING_BUILD && _physicsObjects.empty()))
        return;
    _space = makeRef<RigidWorld>(*_gravity);
    // The listeners are bound to the tag `_bodyCallbackType`, which VeskSpatialComponent puts on
    // its body.
    for (const auto kind : {Interaction::Kind::Collision, Interaction::Kind::Sensor}) {
        _space->addListener(Interaction::Phase::Begin, kind, *_bodyCallbackType, reportBeginning);
        _space->addListener(Interaction::Phase::End, kind, *_bodyCallbackType, reportEnd);
    }
    if (_visualDebugging)
        prepareDrawer();
}

void VeskManagerComponent::onFrame(double deltaTime)
{
    if (!_space)
        return;
    // `_simulationTime` stands still too while there are no spatials or in the editor, so no
    // backlog of steps builds up.
    if (!_physicsObjects.empty() && !DVE::IN_EDITOR)
        simulate(deltaTime);
    if (!_visualDebugging || !_shapeDebugger)
        return;
    if (_physicsObjects.empty())
        _shapeDebugger->clear();
    else
        drawWorld();
}

// The last step goes beyond the frame's time; the next frame makes up for it.
void VeskManagerComponent::simulate(double seconds)
{
    // An infinite time would keep the loop below running without end, and NaN would stay in the
    // sum and stop all later steps.
    if (std::isfinite(seconds))
        _simulationTime += seconds;
    // Steps have a fixed length, however long the frame took. At a nominal 60 frames a second,
    // frames of 0.01 seconds bring the time to 0.01, 0.02 and 0.03, and the world to 0.0167,
    // 0.0333 and again 0.0333: the third frame makes no step.
    while (_space->elapsedTime() < _simulationTime)
        _space->step(1.0 / DVE::mainStage().nominalFrameRate(), velocityIterations, positionIterations);
}

void VeskManagerComponent::setVisualDebugging(bool debugging)
{
    _visualDebugging = debugging;
    if (debugging) {
        prepareDrawer();
        if (_space)
            drawWorld();
    } else if (_shapeDebugger) {
        _shapeDebugger->clear();
        // In the editor the drawer is kept, so the display that debugDrawer gave out stays the one
        // in use.
        if (!DVE::IN_EDITOR)
            _shapeDebugger = nullptr;
    }
}

DisplayObject* VeskManagerComponent::debugDrawer() const
{
    return _shapeDebugger ? &_shapeDebugger->display() : nullptr;
}

void VeskManagerComponent::prepareDrawer()
{
    Stage& stage = DVE::mainStage();
    // Multiplied as a double, so that a large size cannot overflow an int. A stage 800 wide gives
    // 1600, one of no width gives 10.
    const auto doubled = [](int pixels) { return DVUtil::clamp(pixels * 2.0, 10, 5000000); };
    if (!_shapeDebugger)
        _shapeDebugger =
            makeRef<WorldDrawer>(Point{doubled(stage.stageWidth()), doubled(stage.stageHeight())}, 0x4D4D4Du);
    _shapeDebugger->clear();
    if (!DVE::IN_EDITOR)
        stage.addChild(debugDrawer());
}

// Callers make sure of both the world and the drawer. A tracking scene sets the layer's position;
// without one the position last stored is used, except in the editor, where the transform stays as
// it was.
void VeskManagerComponent::drawWorld()
{
    const IScene2D* scene = findTrackingScene();
    if (scene)
        _debugLayerPosition = scene->position();
    if (scene || !DVE::IN_EDITOR)
        _shapeDebugger->transform = Matrix().translate(_debugLayerPosition->x, _debugLayerPosition->y);
    _shapeDebugger->clear();
    _shapeDebugger->draw(*_space);
    _shapeDebugger->flush();
}

// Returns the first scene, in the spatials' order of registration, whose `trackObject` is true.
// The member is looked up by name, so a scene that has none is passed over.
IScene2D* VeskManagerComponent::findTrackingScene() const
{
    static const Name trackObject("trackObject");
    for (const auto& spatial : _physicsObjects) {
        const DisplayObjectRenderer* renderer = spatial ? spatial->spriteForPointChecks() : nullptr;
        IScene2D* scene = renderer ? renderer->scene() : nullptr;
        Value tracked;
        if (scene && objectOf(scene)->tryGetMember(trackObject, tracked) && tracked.toBoolean())
            return scene;
    }
    return nullptr;
}

} // namespace dve
