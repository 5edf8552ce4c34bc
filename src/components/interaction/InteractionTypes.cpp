/*
 * Enters both concrete interaction components and their event in the class registry with one call;
 * the components' shared base is not in the list.
 */
#include "components/interaction/InteractionTypes.h"

#include "components/interaction/InteractionComponent.h"
#include "components/interaction/InteractionEvent.h"
#include "components/interaction/UIInteractionComponent.h"
#include "foundation/reflection/ClassRegistry.h"

namespace dve {

void registerInteractionTypes(ClassRegistry& registry)
{
    registry.add<InteractionComponent, InteractionEvent, UIInteractionComponent>();
}

} // namespace dve
