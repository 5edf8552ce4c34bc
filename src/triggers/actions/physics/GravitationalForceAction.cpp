/*
 * Applies an inverse-square pull to the other dynamic bodies in the attractor's world. `execute`
 * only joins the tick loop and looks up the attractor; the impulses come from `onTick`, one for
 * each body in range. `_running` mirrors the membership in the loop, so that joining and leaving
 * stay paired. The sample body is built once and reused by later runs.
 */
#include "triggers/actions/physics/GravitationalForceAction.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"
#include "platform/rigidbody/RigidWorld.h"

namespace dve {

namespace {

constexpr double samplePointRadius = 0.001;

} // namespace

void GravitationalForceAction::describe(ClassBuilder<GravitationalForceAction>& type)
{
    using Self = GravitationalForceAction;
    type.named("com.dorvik.triggers.actions.GravitationalForceAction")
        .extends<BaseAction>()
        .implements<ITickedObject>()
        .field("spatialReference", &Self::spatialReference)
        .field("gravitationalForceExp", &Self::gravitationalForceExp)
        .field("gravityPower", &Self::gravityPower)
        .field("maxDistanceExp", &Self::maxDistanceExp)
        .property("ignoreTimeScale", &Self::ignoreTimeScale, &Self::setIgnoreTimeScale);
}

Value GravitationalForceAction::execute()
{
    // A second run while ticking changes nothing, which keeps this object from being added to the
    // loop twice.
    if (!spatialReference || !gravitationalForceExp || _running)
        return {};
    if (!_samplePoint) {
        _samplePoint = makeRef<RigidBody>();
        _samplePoint->addShape(*RigidShape::circle(samplePointRadius));
    }
    DVE::processManager().addTickedObject(this);
    _running = true;
    // The ticks do not repeat this lookup; if the reference leads nowhere now, they pull nothing
    // until a stop and a new run.
    findSpatial();
    return {};
}

void GravitationalForceAction::stop()
{
    leaveLoop();
    PhysicsAction::stop();
}

void GravitationalForceAction::destroy()
{
    leaveLoop();
    destroyAndDrop(gravitationalForceExp);
    destroyAndDrop(maxDistanceExp);
    PhysicsAction::destroy();
}

void GravitationalForceAction::onTick(double deltaTime)
{
    // Asked for in each tick, since the spatial may have lost its body or the body its world;
    // either way the loop below does not start.
    const Ref<RigidBody> attractor = body();
    const Ref<RigidWorld> world = attractor ? attractor->world() : nullptr;
    // By position: an expression may start rules that remove bodies.
    for (std::size_t index = 0; world && _running && index < world->bodies().size(); ++index)
        if (const Ref<RigidBody> other = world->bodies()[index]; other->isDynamic() && other != attractor)
            pull(*other, *attractor, deltaTime);
}

void GravitationalForceAction::pull(RigidBody& pulled, const RigidBody& attractor, double seconds)
{
    _samplePoint->setPosition(pulled.position());
    const auto [distance, closestPoint] = RigidBody::gapBetween(attractor, *_samplePoint);
    // Also keeps a zero distance out of the division below. Both expressions are evaluated for
    // each body, so their values may change within a tick.
    if (distance <= 0 || distance > getExpressionValue(maxDistanceExp).toNumber())
        return;
    const double strength = std::pow(getExpressionValue(gravitationalForceExp).toNumber(), gravityPower);
    const Point way = closestPoint - pulled.position();
    // Scaling by the mass makes the acceleration the same for light and heavy bodies. With a
    // strength of 400, a distance of 10, a mass of 2 and 0.5 seconds, the impulse is 2 * 400 / 100
    // * 0.5 = 4, a change in velocity of 2.
    pulled.applyImpulse(way / way.length() * (pulled.mass() * strength / (distance * distance) * seconds));
}

void GravitationalForceAction::leaveLoop()
{
    // The flag is cleared before the removal, so a stop followed by a destroy removes the object
    // once.
    if (std::exchange(_running, false))
        DVE::processManager().removeTickedObject(this);
}

} // namespace dve
