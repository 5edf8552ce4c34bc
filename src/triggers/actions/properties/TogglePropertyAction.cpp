/*
 * Reads a property, works out its opposite and writes that back. When oppositeOf finds none, the
 * property is left alone; execute gives undefined either way.
 */
#include "triggers/actions/properties/TogglePropertyAction.h"

namespace dve {

namespace {

/// Undefined for a value that has no opposite.
Value oppositeOf(const Value& value)
{
    // Booleans must be tested first: as a number, true would be 1, and the property would receive
    // the number 0 instead of false.
    if (value.isBoolean())
        return !value.toBoolean();
    if (const double number = value.toNumber(); !std::isnan(number)) {
        // The fraction is dropped before the test, so 1.5 counts as 1 and gives 0, while 2 has no
        // opposite.
        const int whole = toInt32(number);
        return whole == 0 || whole == 1 ? Value(1 - whole) : Value();
    }
    if (value.isText() && (value.text() == "true" || value.text() == "false"))
        return value.text() == "true" ? "false" : "true";
    return {};
}

} // namespace

void TogglePropertyAction::describe(ClassBuilder<TogglePropertyAction>& type)
{
    type.named("com.orvane.dve.triggers.actions.TogglePropertyAction")
        .extends<BaseAction>()
        .field("propertyReference", &TogglePropertyAction::propertyReference);
}

Value TogglePropertyAction::execute()
{
    if (const Ref<IEntity> target = entity())
        if (const Value opposite = oppositeOf(target->getProperty(propertyReference));
            !opposite.isUndefined())
            target->setProperty(propertyReference, opposite);
    return {};
}

void TogglePropertyAction::destroy()
{
    destroyAndDrop(propertyReference);
    BaseAction::destroy();
}

} // namespace dve
