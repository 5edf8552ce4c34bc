/*
 * Appends conditions and actions to the lists of a component held by reference, which must
 * therefore outlive the builder.
 */
#include "game/content/dsl/Rule.h"

namespace quillmoor {

void Rule::append(const char* list, const Condition& condition) const
{
    _component[list].add(Datum::object("com.orvane.dve.vos.ConditionDataVO")
                             .with("type", condition.category)
                             .with("data", condition.test));
}

void Rule::append(const char* list, const Action& action) const
{
    _component[list].add(action.step);
}

void LogicMap::append(const char* state, const Actions& actions) const
{
    // An empty list adds no entry for the state at all.
    for (const Action& action : actions)
        _component["logicMap"][state].typed("Array").add(action.step);
}

} // namespace quillmoor
