#include "components/stateMachine/PropertyTransition.h"

#include "engine/serialization/Serializer.h"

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

void PropertyTransition::check(IEntity& entity, const StateTable& machine, const Text& machineName,
                               Name from) const
{
    Transition::check(entity, machine, machineName, from);
    Serializer::instance().checkPath(
        entity, property, fmt::format("the transition from {} to {} is never taken", from, targetState()));
}

} // namespace dve
