#pragma once

#include "engine/components/TickedComponent.h"
#include "triggers/ActionList.h"

namespace dve {

/// What rules and logic maps share: they execute in every tick, and keep their actions in lists of their own.
class TickedTriggerComponent : public TickedComponent, public ITriggerComponent {
public:
    Ref<Array> actions() const final { return nullptr; }
    void setActions(Ref<Array>) final {}
    const Value& lastReturn() const final { return _lastReturn; }
    IEntityComponent& component() final { return *this; }
    bool runsWhilePaused() const final { return _ignoreTimeScale; }

protected:
    template <class T>
    static void describeTrigger(ClassBuilder<T>& type)
    {
        type.template implements<ITriggerComponent>()
            .property("actions", &T::actions, &T::setActions)
            .typeHint(IAction::interfaceName)
            .editorIgnore()
            .property("lastReturn", &T::lastReturn)
            .method("execute", &T::execute);
    }

    void runIfDue(IAction& action, bool firstRun)
    {
        if (action.type().isDue(firstRun))
            _lastReturn = action.execute();
    }

    Value _lastReturn;
};

} // namespace dve
