#pragma once

#include "components/stateMachine/IState.h"
#include "foundation/markup/XmlNode.h"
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
    /// "the state machine M has no state S, only A, B": why a name that no state has leads nowhere.
    std::string lacksState(const Text& machineName, const Text& state) const;
    /// Says, as faults of their files, a default state that a file gave and that the states lack, and the
    /// transitions that a file gave and that can never be taken. The entity is the one whose properties they
    /// read.
    void checkStates(IEntity& entity, const Text& machineName) const;

    Text defaultState;
    Ref<Dictionary> states = makeRef<Dictionary>();

protected:
    template <class T>
    static void describeTable(ClassBuilder<T>& type)
    {
        type.field("defaultState", &T::defaultState)
            .keepsPlace(&StateTable::_defaultPlace)
            .field("states", &T::states)
            .typeHint("com.dorvik.components.stateMachine.BasicState");
    }

private:
    const Value* find(Name name) const { return states ? states->members().find(name) : nullptr; }

    XmlNode _defaultPlace;
};

} // namespace dve
