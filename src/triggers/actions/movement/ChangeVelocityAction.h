#pragma once

#include "triggers/actions/movement/VelocityAction.h"

namespace dve {

/// Sets the velocity of spatials, each component rounded up to a whole number.
class ChangeVelocityAction : public VelocityAction {
    DVE_CLASS(ChangeVelocityAction)

public:
    ChangeVelocityAction() : VelocityAction(0) {}

    /// Changes nothing while the speed or the direction is not a number.
    Value execute() override;
    void stop() override;
};

} // namespace dve
