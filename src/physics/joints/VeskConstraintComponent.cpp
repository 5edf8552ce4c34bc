/*
 * Manages the life of one joint for the components derived from this one. Setting the manager or a
 * spatial tears the old joint down and asks the subclass for a new one, which then receives the
 * stored common settings and enters the manager's world. If the subclass returns null, one
 * deferred attempt follows.
 */
#include "physics/joints/VeskConstraintComponent.h"

#include "engine/DVE.h"
#include "physics/VeskManagerComponent.h"

namespace dve {

void VeskConstraintComponent::describe(ClassBuilder<VeskConstraintComponent>& type)
{
    using Self = VeskConstraintComponent;
    type.named("com.dorvik.vesk.constraints.VeskConstraintComponent")
        .extends<EntityComponent>()
        .implements<IVesk2DConstraintComponent, IPhysics2DConstraint>()
        .property("spatialManager", &Self::spatialManager, &Self::setSpatialManager)
        .editorData("referenceType", "componentReference")
        .property("spatial1", &Self::spatial1, &Self::setSpatial1)
        .editorData("referenceType", "componentReference")
        .property("spatial2", &Self::spatial2, &Self::setSpatial2)
        .editorData("referenceType", "componentReference")
        .property("constraint", &Self::constraint)
        .property("anchor1", &Self::anchor1, &Self::setAnchor1)
        .property("anchor2", &Self::anchor2, &Self::setAnchor2)
        .property("active", &Self::active, &Self::setActive)
        .property("ignore", &Self::ignore, &Self::setIgnore)
        .property("stiff", &Self::stiff, &Self::setStiff)
        .property("frequency", &Self::frequency, &Self::setFrequency)
        .property("damping", &Self::damping, &Self::setDamping)
        .property("maxForce", &Self::maxForce, &Self::setMaxForce)
        .property("maxError", &Self::maxError, &Self::setMaxError)
        .property("breakUnderMaxForce", &Self::breakUnderMaxForce, &Self::setBreakUnderMaxForce)
        .property("breakUnderError", &Self::breakUnderError, &Self::setBreakUnderError)
        .method("resetConstraint", &Self::resetConstraint);
}

void VeskConstraintComponent::setSpatialManager(IPhysics2DManager* manager)
{
    // Stored before the reset, so that the new joint is built with the new manager's world and
    // scale.
    _manager = manager;
    resetConstraint();
}

void VeskConstraintComponent::setSpatial1(IVesk2DSpatialComponent* spatial)
{
    _spatial1 = spatial;
    resetConstraint();
}

void VeskConstraintComponent::setSpatial2(IVesk2DSpatialComponent* spatial)
{
    _spatial2 = spatial;
    resetConstraint();
}

void VeskConstraintComponent::resetConstraint()
{
    destroyConstraint();
    _constraint = getConstraintInstance();
    if (!_constraint)
        return scheduleRetry();
    // A success clears the marker, so a later failure may schedule a retry again.
    _retry = nullptr;
    applySettings();
    if (RigidWorld* space = world())
        space->add(*_constraint);
}

void VeskConstraintComponent::onRemove()
{
    // Dropped first, or a pending call could build a joint for a removed component.
    _retry = nullptr;
    destroyConstraint();
}

RigidWorld* VeskConstraintComponent::world() const
{
    // A manager of another kind has no world here; the joint is then built but not added.
    const auto* manager = dynamic_cast<VeskManagerComponent*>(_manager.get());
    return manager ? manager->space() : nullptr;
}

void VeskConstraintComponent::writeLimit(double& stored, double value, double RigidJoint::*field)
{
    // A limit of 0 reaches the joint as infinity. `write` stores that infinity too, so the next
    // line puts the 0 back for later joints.
    write(stored, value > 0 ? value : infinity, field);
    stored = value;
}

void VeskConstraintComponent::applySettings()
{
    // Each setter gets its own stored value, which copies it into the joint just assigned to
    // `_constraint`.
    setAnchor1(_anchor1);
    setAnchor2(_anchor2);
    setActive(_active);
    setIgnore(_ignore);
    setStiff(_stiff);
    setFrequency(_frequency);
    setDamping(_damping);
    setBreakUnderMaxForce(_breakUnderMaxForce);
    setBreakUnderError(_breakUnderError);
    setMaxForce(_maxForce);
    setMaxError(_maxError);
}

void VeskConstraintComponent::scheduleRetry()
{
    // A marker left by a failed retry stops the next one, so a joint that can never be built does
    // not try every tick.
    if (DVE::IN_EDITOR || _retry)
        return;
    _retry = makeRef<Object>();
    DVE::callLater({_retry.get(), [this] { resetConstraint(); }});
}

void VeskConstraintComponent::destroyConstraint()
{
    if (!_constraint)
        return;
    _constraint->setBodies(nullptr, nullptr);
    // The joint is asked for its world, because `_manager` may already be another one or gone.
    if (RigidWorld* space = _constraint->world())
        space->remove(*_constraint);
    _constraint = nullptr;
}

} // namespace dve
