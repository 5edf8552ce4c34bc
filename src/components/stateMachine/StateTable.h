#pragma once

#include "components/stateMachine/IState.h"
#include "foundation/reflection/Reflection.h"

namespace dve {

class IEntity;

/// States by name, and the one to start in: a machine's own, or a description that machines share.
class StateTable {
public:
    void addState(Name name, const Ref<IState>& state);
    IState* getState(Name name) const;
    Text getStateName(const IState* state) const;
    /// Whether the state is stored under that name; cheaper than either lookup.
    bool holds(Name name, const Ref<IState>& state) const;
    std::vector<std::string> stateNames() const;
    /// Says, as faults of their files, the transitions that a file gave and that can never be taken. The
    /// entity is the one whose properties they read.
    void checkTransitions(IEntity& entity, const Text& machineName) const;

    Text defaultState;
    Ref<Dictionary> states = makeRef<Dictionary>();

protected:
    template <class T>
    static void describeTable(ClassBuilder<T>& type)
    {
        type.field("defaultState", &T::defaultState)
            .field("states", &T::states)
            .typeHint("com.dorvik.components.stateMachine.BasicState");
    }

private:
    const Value* find(Name name) const { return states ? states->members().find(name) : nullptr; }
};

} // namespace dve
