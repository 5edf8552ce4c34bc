/*
 * Registers the per-tick setter by name, adding no fields to `PropertySetter`.
 */
#include "triggers/actions/properties/ConstrainProperty.h"

namespace dve {

void ConstrainProperty::describe(ClassBuilder<ConstrainProperty>& type)
{
    type.named("com.dorvik.triggers.actions.ConstrainProperty").extends<PropertySetter>();
}

} // namespace dve
