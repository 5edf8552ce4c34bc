#pragma once

#include "triggers/actions/physics/PhysicsAction.h"

namespace dve {

/// Gives a body a spin, once.
class ApplyAngularImpulseAction : public PhysicsAction {
    DVE_CLASS(ApplyAngularImpulseAction)

public:
    Value execute() override;
    void destroy() override;

    Ref<ExpressionReference> impulseRef = makeRef<ExpressionReference>("0");
};

} // namespace dve
