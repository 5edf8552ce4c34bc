#pragma once

#include "engine/core/loop/ITickedObject.h"
#include "physics/joints/VeskPivotJointComponent.h"

namespace dve {

/// Lets the mouse drag whichever dynamic body it is pressed on, by a spring. It takes no spatials.
class VeskMouseConstraintComponent : public VeskPivotJointComponent, public ITickedObject {
    DVE_CLASS(VeskMouseConstraintComponent)

public:
    VeskMouseConstraintComponent();

    void setSpatial1(IVesk2DSpatialComponent* spatial) override;
    void setSpatial2(IVesk2DSpatialComponent* spatial) override;

    void onTick(double deltaTime) override;
    bool ignoreTimeScale() const override { return _ignoreTimeScale; }
    void setIgnoreTimeScale(bool ignore) override { _ignoreTimeScale = ignore; }

protected:
    void onAdd() override;
    void onRemove() override;
    Ref<RigidJoint> getConstraintInstance() override;

private:
    void grab(RigidJoint& joint, Point pointer);

    bool _ignoreTimeScale = false;
};

} // namespace dve
