#pragma once

#include "triggers/actions/movement/MovementAction.h"

namespace dve {

/// Turns spatials to face another one.
class RotateTowardAction : public MovementAction {
    DVE_CLASS(RotateTowardAction)

public:
    Value execute() override;
    void stop() override;
    void destroy() override;

    Ref<PropertyReference> targetSpatialReference;
    /// Sets the rotation at once, instead of an angular velocity.
    bool snapToTarget = true;
};

} // namespace dve
