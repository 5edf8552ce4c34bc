#pragma once

#include "triggers/actions/BaseAction.h"

namespace dve {

/// Calls a method of a component, named by a path such as "@Music.play".
class MethodInvoker : public BaseAction {
    DVE_CLASS(MethodInvoker)

public:
    /// Gives the method's result. A call of a file that fails, to no method or with the wrong arguments, is
    /// said once where its path is written, and play goes on; one that no file gave is logged.
    Value execute() override;
    /// Checks the path once the action has its entity: a member that a class of fixed members lacks is a
    /// fault of the file.
    void setOwner(ITriggerComponent* owner) override;
    void destroy() override;

    Ref<PropertyReference> methodReference;
    /// When false, an argument that is a path is passed as the reference itself.
    bool passReferences = true;
    /// Literals, `PropertyReference`s and `ExpressionReference`s.
    Ref<Array> args = makeRef<Array>();

private:
    Value argumentValue(IEntity& target, const Value& argument) const;
    Value invoke(IEntity& target, Arguments arguments) const;

    bool _pathChecked = false;
};

} // namespace dve
