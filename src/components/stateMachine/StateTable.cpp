#include "components/stateMachine/StateTable.h"

namespace dve {

void StateTable::addState(Name name, const Ref<IState>& state)
{
    if (!states)
        states = makeRef<Dictionary>();
    states->members().set(name, state);
}

IState* StateTable::getState(Name name) const
{
    const Value* stored = find(name);
    return stored ? stored->as<IState>() : nullptr;
}

Text StateTable::getStateName(const IState* state) const
{
    if (state && states)
        for (const auto& [name, stored] : states->members().entries())
            if (stored.as<IState>() == state)
                return name;
    return {};
}

bool StateTable::holds(Name name, const Ref<IState>& state) const
{
    const Value* stored = find(name);
    return stored && stored->object() == state.object();
}

} // namespace dve
