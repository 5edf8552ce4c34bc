#include "engine/components/TickedComponent.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"

namespace dve {

void TickedComponent::describe(ClassBuilder<TickedComponent>& type)
{
    type.named("com.dorvik.engine.components.TickedComponent")
        .extends<EntityComponent>()
        .implements<ITickedObject>()
        .field("updatePriority", &TickedComponent::updatePriority)
        .property("ignoreTimeScale", &TickedComponent::ignoreTimeScale, &TickedComponent::setIgnoreTimeScale)
        .property("registerForTicks", &TickedComponent::registerForTicks,
                  &TickedComponent::setRegisterForTicks)
        .method("onTick", &TickedComponent::onTick);
}

void TickedComponent::joinLoop()
{
    DVE::processManager().addTickedObject(this, updatePriority);
}

void TickedComponent::leaveLoop()
{
    DVE::processManager().removeTickedObject(this);
}

} // namespace dve
