#pragma once

#include "triggers/actions/movement/VelocityAction.h"

namespace dve {

/// Drives spatials at a whole-number speed in a whole-number direction, and keeps physics bodies from
/// spinning.
class MoveAction : public VelocityAction {
    DVE_CLASS(MoveAction)

public:
    MoveAction() : VelocityAction(250) {}

    Value execute() override;
    void stop() override;
};

} // namespace dve
