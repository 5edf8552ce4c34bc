/*
 * Defines the two kinds of action and offers them to reflection as static properties.
 */
#include "triggers/actions/ActionType.h"

namespace dve {

// isDue compares addresses, so a copy of this object would count as due on a first run only.
const ActionType ActionType::PERSISTANT("PERSISTANT");
const ActionType ActionType::ONETIME("ONETIME");

void ActionType::describe(ClassBuilder<ActionType>& type)
{
    type.named("com.dorvik.triggers.actions.ActionType")
        .property("name", &ActionType::name)
        .staticProperty("PERSISTANT", [] { return &PERSISTANT; })
        .staticProperty("ONETIME", [] { return &ONETIME; });
}

} // namespace dve
