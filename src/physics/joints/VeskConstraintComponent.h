#pragma once

#include "engine/entity/EntityComponent.h"
#include "physics/WorldUnits.h"
#include "physics/joints/IVesk2DConstraintComponent.h"
#include "platform/rigidbody/JointKinds.h"

namespace dve {

class RigidWorld;

/// The base of joint components: it keeps one joint in the manager's world, and builds it anew whenever the
/// manager or a spatial is set. A joint that cannot be built yet is tried once more at the next tick.
class VeskConstraintComponent : public EntityComponent, public IVesk2DConstraintComponent {
    DVE_CLASS(VeskConstraintComponent)

public:
    ~VeskConstraintComponent() override { destroyConstraint(); }

    IPhysics2DManager* spatialManager() const final { return _manager.get(); }
    void setSpatialManager(IPhysics2DManager* manager) final;
    IVesk2DSpatialComponent* spatial1() const final { return _spatial1.get(); }
    void setSpatial1(IVesk2DSpatialComponent* spatial) override;
    IVesk2DSpatialComponent* spatial2() const final { return _spatial2.get(); }
    void setSpatial2(IVesk2DSpatialComponent* spatial) override;
    RigidJoint* constraint() const final { return _constraint.get(); }
    void resetConstraint() final;

    Point anchor1() const final { return read(_anchor1, &RigidJoint::anchor1, inverseScale()); }
    void setAnchor1(Point anchor) final { write(_anchor1, anchor, &RigidJoint::anchor1, inverseScale()); }
    Point anchor2() const final { return read(_anchor2, &RigidJoint::anchor2, inverseScale()); }
    void setAnchor2(Point anchor) final { write(_anchor2, anchor, &RigidJoint::anchor2, inverseScale()); }
    bool active() const final { return read(_active, &RigidJoint::active); }
    void setActive(bool active) final { write(_active, active, &RigidJoint::active); }
    bool ignore() const final { return read(_ignore, &RigidJoint::ignore); }
    void setIgnore(bool ignore) final { write(_ignore, ignore, &RigidJoint::ignore); }
    bool stiff() const final { return read(_stiff, &RigidJoint::stiff); }
    void setStiff(bool stiff) final { write(_stiff, stiff, &RigidJoint::stiff); }
    bool breakUnderError() const final { return read(_breakUnderError, &RigidJoint::breakUnderError); }
    void setBreakUnderError(bool breaks) final { write(_breakUnderError, breaks, &RigidJoint::breakUnderError); }
    bool breakUnderMaxForce() const final { return read(_breakUnderMaxForce, &RigidJoint::breakUnderMaxForce); }
    void setBreakUnderMaxForce(bool breaks) final { write(_breakUnderMaxForce, breaks, &RigidJoint::breakUnderMaxForce); }
    double maxForce() const final { return read(_maxForce, &RigidJoint::maxForce); }
    void setMaxForce(double force) final { writeLimit(_maxForce, force, &RigidJoint::maxForce); }
    double maxError() const final { return read(_maxError, &RigidJoint::maxError); }
    void setMaxError(double error) final { writeLimit(_maxError, error, &RigidJoint::maxError); }
    double frequency() const final { return read(_frequency, &RigidJoint::frequency); }
    void setFrequency(double hertz) final { write(_frequency, hertz, &RigidJoint::frequency); }
    double damping() const final { return read(_damping, &RigidJoint::damping); }
    void setDamping(double damping) final { write(_damping, damping, &RigidJoint::damping); }

protected:
    void onAdd() override { resetConstraint(); }
    void onRemove() override;
    void onAbandon() override { VeskConstraintComponent::onRemove(); }

    /// A new joint with its bodies and the values of its own kind; null while it cannot be built.
    virtual Ref<RigidJoint> getConstraintInstance() { return nullptr; }

    double inverseScale() const { return _manager ? _manager->inverseScale() : 1; }
    RigidWorld* world() const;

    /// A new joint on the bodies of the two spatials; null while one of them, or the manager, is missing.
    template <class Joint>
    Ref<Joint> joinSpatials() const
    {
        if (!_manager || !_spatial1 || !_spatial2 || !_spatial1->body() || !_spatial2->body())
            return nullptr;
        const auto joint = makeRef<Joint>();
        joint->setBodies(_spatial1->body(), _spatial2->body());
        return joint;
    }

    // Each setting is stored for the next joint and mirrored in the live one, where it is `factor` times
    // as large. `Joint` is the kind that `getConstraintInstance` makes.

    template <class T, class Joint>
    T read(T stored, T Joint::*field) const
    {
        return _constraint ? static_cast<const Joint&>(*_constraint).*field : stored;
    }
    template <class T, class Joint>
    T read(T stored, T Joint::*field, double factor) const
    {
        return _constraint ? fromWorld(read(stored, field), factor, stored) : stored;
    }
    template <class T, class Joint>
    void write(T& stored, T value, T Joint::*field)
    {
        stored = value;
        if (_constraint)
            static_cast<Joint&>(*_constraint).*field = value;
    }
    template <class T, class Joint>
    void write(T& stored, T value, T Joint::*field, double factor)
    {
        write(stored, value * factor, field);
        stored = value;
    }

private:
    void writeLimit(double& stored, double value, double RigidJoint::*field);
    void applySettings();
    void scheduleRetry();
    void destroyConstraint();

    Weak<IPhysics2DManager> _manager;
    Weak<IVesk2DSpatialComponent> _spatial1;
    Weak<IVesk2DSpatialComponent> _spatial2;
    Ref<RigidJoint> _constraint;
    /// The receiver of the deferred build, so that dropping it cancels the call. It stays after a failure.
    Ref<Object> _retry;
    Point _anchor1;
    Point _anchor2;
    bool _active = true;
    bool _ignore = false;
    bool _stiff = true;
    bool _breakUnderError = false;
    bool _breakUnderMaxForce = false;
    double _maxForce = infinity;
    double _maxError = infinity;
    double _frequency = 10;
    double _damping = 0.5;
};

} // namespace dve
