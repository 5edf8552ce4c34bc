#pragma once

#include "engine/entity/IEntity.h"

namespace dve {

/// A question that a rule asks about its entity or the world.
class IConditionData {
    DVE_INTERFACE(IConditionData, "com.orvane.dve.vos.IConditionData")

public:
    /// The answer for this tick. A rule asks at most once in a tick, and not at all when an earlier condition
    /// has decided.
    virtual bool evaluate() = 0;
    /// Lets go of listeners, references and the owner.
    virtual void destroy() = 0;
    /// A condition that listens to its entity moves its listeners here.
    virtual void setOwner(IEntity* owner) = 0;
    virtual IEntity* owner() const = 0;
};

} // namespace dve
