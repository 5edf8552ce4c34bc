#pragma once

#include "triggers/actions/BaseAction.h"

namespace dve {

/// Destroys its own entity, or a group with all its members.
class DestroyAction : public BaseAction {
    DVE_CLASS(DestroyAction)

public:
    /// Ends by destroying the action, which can run again once it is given an owner.
    Value execute() override;

    bool deleteGroup = false;
    /// The root group is never destroyed.
    Name groupName;
};

} // namespace dve
