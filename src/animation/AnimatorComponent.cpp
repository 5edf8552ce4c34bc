/*
 * Finds an animator by name, runs it from its beginning and copies its value into the referenced
 * property after advancing it. Data, a reset and a frame without an animator all start one through
 * the same method, which stops the former animator before it takes the next. The advance comes
 * before the write, so the property gets the value of the present frame.
 */
#include "animation/AnimatorComponent.h"

namespace dve {

void AnimatorComponent::describe(ClassBuilder<AnimatorComponent>& type)
{
    using Self = AnimatorComponent;
    type.named("com.dorvik.animation.AnimatorComponent")
        .extends<AnimatedComponent>()
        .field("animations", &Self::animations)
        .typeHint("com.dorvik.animation.Animator")
        .field("autoPlay", &Self::autoPlay)
        .editorData("defaultValue", "true")
        .field("defaultAnimation", &Self::defaultAnimation)
        .field("reference", &Self::reference)
        .property("currentAnimation", &Self::currentAnimation, &Self::setCurrentAnimation)
        .method("play", &Self::play, {nullptr});
}

void AnimatorComponent::play(const Text& animation, const Value& startValue)
{
    const Ref<Dictionary> choices = animations;
    if (!choices)
        return;
    if (const Ref<Animator> former = _animator)
        former->stop();
    _currentAnimation = animation;
    const Ref<Animator> animator = choices->getMember(animation.toName()).as<Animator>();
    _animator = animator;
    // An unknown name leaves no animator, so the next frame tries the default animation.
    if (!animator)
        return;
    // The new start must be in place before the animator is reset and played.
    if (startValue.toBoolean())
        animator->startValue = startValue;
    animator->reset();
    animator->play();
}

void AnimatorComponent::onFrame(double deltaTime)
{
    if (!_animator) {
        play(defaultAnimation);
        return;
    }
    _animator->animate(deltaTime);
    // A listener may have played another animation, or destroyed the entity.
    if (const Ref<IEntity> entity = _animator ? owner() : nullptr)
        entity->setProperty(reference, Value(_animator->currentValue()));
}

void AnimatorComponent::onReset()
{
    if (autoPlay)
        play(defaultAnimation);
}

} // namespace dve
