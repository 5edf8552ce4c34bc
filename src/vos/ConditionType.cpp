/*
 * Publishes the category names to reflection as static properties, each of which gives its own
 * name as value.
 */
#include "vos/ConditionType.h"

namespace dve {

void ConditionType::describe(ClassBuilder<ConditionType>& type)
{
    type.named("com.orvane.dve.vos.ConditionType");
    for (const Name name : {EVENT, PROPERTY_CHANGED, EXPRESSION_VALUE, KEYBOARD_INPUT, CONTROLLER_INPUT})
        type.staticProperty(name, [name] { return name; });
}

} // namespace dve
