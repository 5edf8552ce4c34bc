#pragma once

#include "triggers/actions/physics/PhysicsAction.h"

namespace dve {

/// Pushes a body once, without turning it.
class ApplyImpulseAction : public PhysicsAction {
    DVE_CLASS(ApplyImpulseAction)

public:
    Value execute() override;
    void destroy() override;

    Ref<ExpressionReference> impulseX = makeRef<ExpressionReference>("0");
    Ref<ExpressionReference> impulseY = makeRef<ExpressionReference>("0");
};

} // namespace dve
