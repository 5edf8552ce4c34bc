#include "triggers/TriggerTypes.h"

#include "foundation/reflection/ClassRegistry.h"
#include "triggers/RulesComponent.h"
#include "triggers/TriggerComponent.h"
#include "triggers/actions/ActionType.h"
#include "triggers/actions/BaseAction.h"

namespace dve {

void registerTriggerTypes(ClassRegistry& registry)
{
    registry.add<RulesComponent, TriggerComponent>();
    registry.add<ActionType, BaseAction>();
}

} // namespace dve
