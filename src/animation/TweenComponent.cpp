/*
 * Builds a tween from the component's fields when it joins an entity, and disposes of it when it
 * leaves. Later changes to the fields do not reach a tween that was already made. The tween
 * advances through its controller, so this component needs no frame method.
 */
#include "animation/TweenComponent.h"

namespace dve {

void TweenComponent::describe(ClassBuilder<TweenComponent>& type)
{
    using Self = TweenComponent;
    type.named("com.dorvik.animation.TweenComponent")
        .extends<EntityComponent>()
        .field("object", &Self::object)
        .field("duration", &Self::duration)
        .field("pingpong", &Self::pingpong)
        .field("playCount", &Self::playCount)
        .field("playTime", &Self::playTime)
        .field("delay", &Self::delay)
        .field("fromVars", &Self::fromVars)
        .field("toVars", &Self::toVars)
        .field("processMode", &Self::processMode)
        .writeOnlyProperty("loop", &Self::setLoop)
        .method("dispose", &Self::dispose);
}

void TweenComponent::dispose()
{
    // The field is emptied first, so a nested call finds nothing left to dispose of.
    if (const Ref<Tween> tween = std::exchange(_tween, nullptr))
        tween->dispose();
}

void TweenComponent::onAdd()
{
    // The constructor writes before `_tween` is set, so a removal during that write finds no tween
    // to dispose of. The check below catches this case.
    _tween = makeRef<Tween>(owner(), object, duration, fromVars, toVars,
                            TweenOptions{.delay = delay,
                                         .pingpong = pingpong,
                                         .playCount = playCount,
                                         .playTime = playTime,
                                         .processMode = processMode});
    // The tween's first write may have destroyed the entity.
    if (!isRegistered())
        dispose();
}

} // namespace dve
