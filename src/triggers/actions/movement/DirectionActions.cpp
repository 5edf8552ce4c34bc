/*
 * Presets a property setter so that running it writes one fixed vector to the input controller's
 * direction. The shared constructor fills in the inherited target path, value and type, and the
 * subclasses differ only in the vector they hand it. Nothing here overrides how the setter runs.
 */
#include "triggers/actions/movement/DirectionActions.h"

namespace dve {

DirectionAction::DirectionAction(Point direction)
{
    property = makeRef<PropertyReference>("@InputController.velocityDirection");
    source = direction;
    propertyType = PROPERTYTYPES_POINT;
}

void ChangeDirectionDown::describe(ClassBuilder<ChangeDirectionDown>& type)
{
    // Names `PropertySetter` as the parent because `DirectionAction` in between has no `DVE_CLASS`
    // and no description of its own.
    type.named("com.orvane.dve.triggers.actions.ChangeDirectionDown").extends<PropertySetter>();
}

void ChangeDirectionLeft::describe(ClassBuilder<ChangeDirectionLeft>& type)
{
    type.named("com.orvane.dve.triggers.actions.ChangeDirectionLeft").extends<PropertySetter>();
}

void ChangeDirectionRight::describe(ClassBuilder<ChangeDirectionRight>& type)
{
    type.named("com.orvane.dve.triggers.actions.ChangeDirectionRight").extends<PropertySetter>();
}

void ChangeDirectionUp::describe(ClassBuilder<ChangeDirectionUp>& type)
{
    type.named("com.orvane.dve.triggers.actions.ChangeDirectionUp").extends<PropertySetter>();
}

void StopMovement::describe(ClassBuilder<StopMovement>& type)
{
    type.named("com.orvane.dve.triggers.actions.StopMovement").extends<PropertySetter>();
}

} // namespace dve
