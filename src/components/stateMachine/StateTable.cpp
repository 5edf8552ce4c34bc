/*
 * Keeps states by name, looks them up in both directions and reports names that lead to no state.
 * Every lookup accepts a missing dictionary and then finds nothing. `checkStates` tests the
 * default state first, then has the transitions of each `BasicState` test themselves against this
 * table, with `lacksState` wording the faults about missing states.
 */
#include "components/stateMachine/StateTable.h"

#include "components/stateMachine/BasicState.h"
#include "components/stateMachine/Transition.h"
#include "engine/serialization/Serializer.h"

#include <fmt/ranges.h>

namespace dve {

void StateTable::addState(Name name, const Ref<IState>& state)
{
    // `states` is a public field that may have been set to null, so the dictionary is made again
    // before the write.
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
    // The search goes by identity, so a state stored under two names yields the one that comes
    // first in the entries.
    if (state && states)
        for (const auto& [name, stored] : states->members().entries())
            if (stored.as<IState>() == state)
                return name;
    return {};
}

std::vector<std::string> StateTable::stateNames() const
{
    std::vector<std::string> names;
    if (states)
        for (const auto& [name, state] : states->members().entries())
            names.push_back(name.str());
    return names;
}

std::string StateTable::lacksState(const Text& machineName, const Text& state) const
{
    const std::vector<std::string> names = stateNames();
    return names.empty() ? fmt::format("the state machine {} has no states", machineName)
                         : fmt::format("the state machine {} has no state {}, only {}", machineName, state,
                                       fmt::join(names, ", "));
}

void StateTable::checkStates(IEntity& entity, const Text& machineName) const
{
    // A machine that starts in no state reads as none until something sets one.
    if (_defaultPlace && !defaultState.empty() && !getState(defaultState.toName()))
        Serializer::instance().reportFault(_defaultPlace, "the default state is never entered: " +
                                                              lacksState(machineName, defaultState));
    if (!states)
        return;
    for (const auto& [name, stored] : states->members().entries()) {
        // Other kinds of state are passed over, as is a `BasicState` without a transitions array.
        const auto* state = stored.as<BasicState>();
        if (const Ref<OrderedArray> transitions = state ? state->transitions : nullptr)
            for (const MemberTable::Entry& entry : transitions->members().entries())
                if (const auto* transition = entry.value.as<Transition>())
                    transition->check(entity, *this, machineName, name);
    }
}

bool StateTable::holds(Name name, const Ref<IState>& state) const
{
    // One lookup and a comparison of the underlying objects, without the cast to `IState` that
    // `getState` makes.
    const Value* stored = find(name);
    return stored && stored->object() == state.object();
}

} // namespace dve
