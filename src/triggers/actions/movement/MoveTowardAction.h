#pragma once

#include "triggers/actions/movement/MovementAction.h"

namespace dve {

/// Drives each spatial straight toward another one, and halts it near that or when the action is stopped.
class MoveTowardAction : public MovementAction {
    DVE_CLASS(MoveTowardAction)

public:
    Value execute() override;
    void stop() override;
    void destroy() override;

    Ref<PropertyReference> targetSpatialReference;
    /// A literal or a path.
    Ref<PropertyReference> speedProperty = makeRef<PropertyReference>("100");
    int stopDistance = 0;
    /// Also turns the spatials toward the target.
    bool faceHeading = false;

private:
    bool hasArrived(Point position, Point target) const;
};

} // namespace dve
