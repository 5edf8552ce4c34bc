#pragma once

#include "triggers/ITriggerComponent.h"
#include "triggers/actions/ActionType.h"

namespace dve {

/// A small command that a trigger component owns and runs. Derive from `BaseAction` to write one.
///
/// Running an action may destroy its entity, and the action with it, so the caller holds a `Ref` for the
/// call.
class IAction {
    DVE_INTERFACE(IAction, "com.dorvik.triggers.actions.IAction")

public:
    /// The result becomes the owner's `lastReturn`.
    virtual Value execute() = 0;
    /// Publishes the first value of what the action shows in `Game.CurrentActionData`.
    virtual void updateGlobalExpressionProperty() = 0;
    /// Takes it away again.
    virtual void clearGlobalExpressionProperty() = 0;
    /// The action's list has stopped running. It comes also when the action has not run, and may come in
    /// every tick.
    virtual void stop() = 0;
    /// The owning component is being removed; no `stop` comes first.
    virtual void destroy() = 0;

    /// A rule calls this in every tick in which the action's list runs.
    virtual void setOwner(ITriggerComponent* owner) = 0;
    virtual ITriggerComponent* owner() const = 0;
    /// The name under which an editor shows the action.
    virtual const Text& label() const = 0;
    virtual void setLabel(Text label) = 0;
    virtual const ActionType& type() const = 0;
    virtual bool isDestroyed() const = 0;
};

} // namespace dve
