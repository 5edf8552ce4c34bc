/*
 * Opens a transition while a property, read from the machine's property bag, has the text form
 * held in `value`. The value and its place in a file are kept side by side: evaluation needs the
 * value alone, while the check needs the place to report a fault against.
 */
#include "components/stateMachine/PropertyTransition.h"

#include "engine/serialization/Serializer.h"

namespace dve {

void PropertyTransition::describe(ClassBuilder<PropertyTransition>& type)
{
    type.named("com.dorvik.components.stateMachine.PropertyTransition")
        .extends<Transition>()
        .field("property", &PropertyTransition::property)
        .property("value", &PropertyTransition::value, &PropertyTransition::setValue)
        .keepsPlace(&PropertyTransition::_valuePlace);
}

bool PropertyTransition::evaluate(IMachine* machine)
{
    IPropertyBag* bag = machine ? machine->propertyBag() : nullptr;
    // A missing machine, bag, property or value keeps the transition closed, so a null value does
    // not match a property that is null too.
    return bag && property && !value().isNull() && _value.isTextOf(bag->getProperty(property));
}

void PropertyTransition::check(IEntity& entity, const StateTable& machine, const Text& machineName,
                               Name from) const
{
    Transition::check(entity, machine, machineName, from);
    const std::string never = fmt::format("the transition from {} to {} is never taken", from, targetState());
    // The lambda holds copies, so it needs nothing from this transition when it is called. A value
    // that spells a number, or has no place in a file, skips the type lookup.
    const auto checkValue = [path = property, place = _valuePlace, value = _value, never](IEntity& bag) {
        // The text form of a number is the shortest that reads back: "1.5", never "1.50" or "one".
        const Class* held =
            place && !value.text().isNull() && !value.spellsNumber() ? path->knownTypeFrom(bag) : nullptr;
        if (held &&
            (held == &Class::number() || held == &Class::integer() || held == &Class::unsignedInteger()))
            Serializer::instance().reportFault(place, fmt::format("{}: the path {} leads to a number, and no "
                                                                  "number reads {}",
                                                                  never, path->property(), value.text()));
    };
    Serializer::instance().checkPath(entity, property, never, PathUse::Compared, checkValue);
}

} // namespace dve
