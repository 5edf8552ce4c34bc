#include "engine/components/ThinkingComponent.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"

namespace dve {

void ThinkingComponent::describe(ClassBuilder<ThinkingComponent>& type)
{
    type.named("com.dorvik.engine.components.ThinkingComponent")
        .extends<EntityComponent>()
        .implements<IQueuedObject, IPrioritizable>()
        .property("nextThinkTime", &ThinkingComponent::nextThinkTime);
}

void ThinkingComponent::think(Callback<> callback, int delay)
{
    ProcessManager& loop = DVE::processManager();
    const double pendingTime = std::exchange(_nextThinkTime, loop.virtualTime() + delay);
    try {
        loop.queueObject(this);
    } catch (const Error&) {
        // A pending think stays in the heap, whose order rests on its time.
        _nextThinkTime = pendingTime;
        throw;
    }
    _nextThinkCallback = std::move(callback);
}

void ThinkingComponent::setPriority(std::int64_t)
{
    throw Error("Unimplemented.");
}

} // namespace dve
