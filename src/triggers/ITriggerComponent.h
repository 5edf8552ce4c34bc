#pragma once

#include "engine/entity/IEntityComponent.h"

namespace dve {

/// A component that owns actions and decides when they run.
class ITriggerComponent {
    DVE_INTERFACE(ITriggerComponent, "com.dorvik.triggers.ITriggerComponent")

public:
    /// Null for a component that keeps its actions in lists of its own.
    virtual Ref<Array> actions() const = 0;
    virtual void setActions(Ref<Array> actions) = 0;
    /// The result of the action that ran last.
    virtual const Value& lastReturn() const = 0;
    /// Runs the component's logic once.
    virtual void execute() = 0;

    /// The same object as its entity sees it.
    virtual IEntityComponent& component() = 0;
    /// Whether the timers and tweens that its actions start are to ignore the time scale.
    virtual bool runsWhilePaused() const = 0;
};

} // namespace dve
