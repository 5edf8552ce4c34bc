#include "engine/components/AnimatedComponent.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"

namespace dve {

void AnimatedComponent::describe(ClassBuilder<AnimatedComponent>& type)
{
    type.named("com.dorvik.engine.components.AnimatedComponent")
        .extends<EntityComponent>()
        .implements<IAnimatedObject>()
        .field("updatePriority", &AnimatedComponent::updatePriority)
        .editorIgnore()
        .property("ignoreTimeScale", &AnimatedComponent::ignoreTimeScale,
                  &AnimatedComponent::setIgnoreTimeScale)
        .property("registerForUpdates", &AnimatedComponent::registerForUpdates,
                  &AnimatedComponent::setRegisterForUpdates)
        .editorIgnore()
        .method("onFrame", &AnimatedComponent::onFrame);
}

void AnimatedComponent::joinLoop()
{
    DVE::processManager().addAnimatedObject(this, updatePriority);
}

void AnimatedComponent::leaveLoop()
{
    DVE::processManager().removeAnimatedObject(this);
}

} // namespace dve
