#include "components/stateMachine/PropertyTransition.h"

namespace dve {

void PropertyTransition::describe(ClassBuilder<PropertyTransition>& type)
{
    type.named("com.dorvik.components.stateMachine.PropertyTransition")
        .extends<Transition>()
        .field("property", &PropertyTransition::property)
        .property("value", &PropertyTransition::value, &PropertyTransition::setValue);
}

bool PropertyTransition::evaluate(IMachine* machine)
{
    IPropertyBag* bag = machine ? machine->propertyBag() : nullptr;
    return bag && property && !value().isNull() && _value.isTextOf(bag->getProperty(property));
}

} // namespace dve
