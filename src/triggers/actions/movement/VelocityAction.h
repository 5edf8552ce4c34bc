#pragma once

#include "triggers/actions/movement/MovementAction.h"

namespace dve {

/// The base of actions that drive spatials at a speed and in a direction given by expressions.
class VelocityAction : public MovementAction {
public:
    void destroy() override
    {
        destroyAndDrop(speedExp);
        destroyAndDrop(directionExp);
        MovementAction::destroy();
    }

    Ref<ExpressionReference> speedExp;
    Ref<ExpressionReference> directionExp = makeRef<ExpressionReference>("0");
    /// Whether the spatials halt when the action is stopped.
    bool stoppable = false;

protected:
    explicit VelocityAction(double speed) : speedExp(makeRef<ExpressionReference>(speed)) {}

    template <class Action>
    static void describeVelocity(ClassBuilder<Action>& type)
    {
        type.template extends<BaseAction>()
            .field("speedExp", &Action::speedExp)
            .field("directionExp", &Action::directionExp)
            .field("spatials", &Action::spatials)
            .editorData("editAs", "Dictionary")
            .editorData("typeHint", "String")
            .field("stoppable", &Action::stoppable);
    }
};

} // namespace dve
