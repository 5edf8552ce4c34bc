#pragma once

#include "triggers/actions/BaseAction.h"

namespace dve {

/// Calls a method of a component, named by a path such as "@Music.play".
class MethodInvoker : public BaseAction {
    DVE_CLASS(MethodInvoker)

public:
    /// Gives the method's result. A failure is logged.
    Value execute() override;
    void destroy() override;

    Ref<PropertyReference> methodReference;
    /// When false, an argument that is a path is passed as the reference itself.
    bool passReferences = true;
    /// Literals, `PropertyReference`s and `ExpressionReference`s.
    Ref<Array> args = makeRef<Array>();

private:
    Value argumentValue(IEntity& target, const Value& argument) const;
    Value invoke(IEntity& target, Arguments arguments) const;
};

} // namespace dve
