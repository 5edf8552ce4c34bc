/*
 * Lets the mouse drag dynamic bodies. One pivot joint lasts as long as the component is in place,
 * tied to the world's static body on its first side. A press ties the body under the pointer to
 * its second side, each tick moves the first anchor to the pointer, and a release lets the body
 * go.
 */
#include "physics/joints/VeskMouseConstraintComponent.h"

#include "engine/DVE.h"
#include "engine/core/input/InputKey.h"
#include "engine/core/input/InputManager.h"
#include "engine/core/loop/ProcessManager.h"
#include "engine/debug/Logger.h"
#include "platform/rigidbody/RigidWorld.h"
#include "platform/stage/Stage.h"

namespace dve {

void VeskMouseConstraintComponent::describe(ClassBuilder<VeskMouseConstraintComponent>& type)
{
    using Self = VeskMouseConstraintComponent;
    type.named("com.dorvik.vesk.constraints.VeskMouseConstraintComponent")
        .extends<VeskPivotJointComponent>()
        .implements<ITickedObject>()
        .property("ignoreTimeScale", &Self::ignoreTimeScale, &Self::setIgnoreTimeScale)
        .method("onTick", &Self::onTick);
}

VeskMouseConstraintComponent::VeskMouseConstraintComponent()
{
    // Only stored at this point, so that each joint built later starts idle, and as a spring.
    setActive(false);
    setStiff(false);
}

void VeskMouseConstraintComponent::setSpatial1(IVesk2DSpatialComponent*)
{
    Logger::warn(this, "set spatial1", "Spatial 1 not used for this constraint");
}

void VeskMouseConstraintComponent::setSpatial2(IVesk2DSpatialComponent*)
{
    Logger::warn(this, "set spatial2", "Spatial 2 not used for this constraint");
}

void VeskMouseConstraintComponent::onAdd()
{
    DVE::processManager().addTickedObject(this);
    VeskPivotJointComponent::onAdd();
}

void VeskMouseConstraintComponent::onRemove()
{
    DVE::processManager().removeTickedObject(this);
    VeskPivotJointComponent::onRemove();
}

Ref<RigidJoint> VeskMouseConstraintComponent::getConstraintInstance()
{
    // Needs just a world, not the two spatials that `joinSpatials` asks for.
    if (!world())
        return nullptr;
    const auto joint = makeRef<PivotJoint>();
    joint->setBodies(&world()->staticBody(), nullptr);
    return joint;
}

void VeskMouseConstraintComponent::onTick(double)
{
    // The base retries only once, so a world that appears later is picked up here.
    if (!constraint())
        resetConstraint();
    const Ref<RigidJoint> joint = constraint();
    if (!joint || !spatialManager())
        return;

    const Point pointer = DVE::mainStage().pointer() - spatialManager()->debugLayerPosition();
    const int button = InputKey::MOUSE_BUTTON.keyCode();
    if (DVE::inputManager().keyJustPressed(button))
        grab(*joint, pointer);
    else if (DVE::inputManager().keyJustReleased(button))
        joint->active = false;

    // A body that has left its world in mid-drag ends the drag as a release does.
    joint->active = joint->active && joint->body2() && joint->body2()->world();
    if (joint->active)
        joint->anchor1 = pointer * inverseScale();
    else
        joint->setBodies(joint->body1(), nullptr);
}

void VeskMouseConstraintComponent::grab(RigidJoint& joint, Point pointer)
{
    SpatialList candidates;
    spatialManager()->getObjectsUnderPoint(pointer, &candidates);
    for (const auto& candidate : candidates) {
        const auto spatial = candidate.as<IVesk2DSpatialComponent>();
        // The first dynamic body wins. If there is none, the joint stays as it was.
        if (RigidBody* body = spatial ? spatial->body() : nullptr; body && body->isDynamic()) {
            joint.setBodies(joint.body1(), body);
            // The grabbed spot in the body's own coordinates, so the body hangs from where it was
            // caught and not from its centre.
            joint.anchor2 = body->worldToLocal(pointer * inverseScale());
            joint.active = true;
            return;
        }
    }
}

} // namespace dve
