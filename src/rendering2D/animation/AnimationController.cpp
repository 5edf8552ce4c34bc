/*
 * Chooses which entry of a table of animations runs, works out from the clock which of its frames
 * is due, and writes that frame and its sheet into the owning entity. In each frame onFrame goes
 * through chooseAnimation, dueStep and show. Animations start in setAnimation, which sends the
 * events and sets the start time and duration that dueStep reads. Clearing _currentAnimation is
 * how other code asks for a new choice: the next frame that is not paused then picks the
 * referenced or the default animation.
 */
#include "rendering2D/animation/AnimationController.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"
#include "engine/debug/Logger.h"
#include "engine/debug/Profiler.h"
#include "engine/serialization/Serializer.h"
#include "foundation/Error.h"

#include <fmt/ranges.h>

namespace dve {

namespace {

// A reference whose path is empty counts as not set.
bool hasPath(const Ref<PropertyReference>& reference)
{
    return reference && !reference->property().empty();
}

} // namespace

void AnimationController::describe(ClassBuilder<AnimationController>& type)
{
    using Self = AnimationController;
    type.named("com.dorvik.rendering2D.AnimationController")
        .extends<AnimatedComponent>()
        .field("currentAnimationDurationReference", &Self::currentAnimationDurationReference)
        .field("currentAnimationReference", &Self::currentAnimationReference)
        .field("currentAnimationStartTimeReference", &Self::currentAnimationStartTimeReference)
        .field("currentFrameReference", &Self::currentFrameReference)
        .field("defaultAnimation", &Self::defaultAnimation)
        .keepsPlace(&Self::_defaultAnimationPlace)
        .field("spriteSheetReference", &Self::spriteSheetReference)
        .field("paused", &Self::paused)
        .field("changeAnimationEvent", &Self::changeAnimationEvent)
        .field("animations", &Self::animations)
        .typeHint("com.dorvik.rendering2D.AnimationControllerInfo")
        .property("currentAnimationName", &Self::currentAnimationName, &Self::setCurrentAnimationName)
        .method("setAnimation", &Self::setAnimation);
}

Name AnimationController::currentAnimationName() const
{
    if (!_currentAnimation || !animations)
        return {};
    // The remembered name is looked up again before it is used, since the table or the running
    // animation may have changed. Only if it no longer fits is the whole table searched.
    if (_currentAnimation == animationNamed(_lastNameFound))
        return _lastNameFound;
    for (const Name name : animations->memberNames())
        if (_currentAnimation == animationNamed(name))
            return _lastNameFound = name;
    return {};
}

void AnimationController::setCurrentAnimationName(Name name)
{
    if (name.empty())
        return clearAnimation();
    AnimationControllerInfo* animation = animationNamed(name);
    // Whoever wrote the name learns that it leads nowhere, and where it is written, if a file wrote it.
    if (!animation)
        throw ReferenceError(lacksAnimation(name));
    // Makes chooseAnimation consult getNextAnimation in the next frame although an animation is
    // running.
    _newAnimationSet = true;
    setAnimation(*animation);
}

void AnimationController::setAnimation(AnimationControllerInfo& animation)
{
    const Profiler::Section section("AnimationController.SetAnimation");
    // Listeners of the events below may drop the last reference to this controller or to the
    // animation, so both are held until the end.
    const Ref<AnimationController> keepAlive = this;
    const Ref<AnimationControllerInfo> next = &animation;

    // Cleared first, so that a listener who sets an animation does not bring the event about again.
    if (const auto former = std::exchange(_currentAnimation, nullptr))
        send(former->completeEvent);
    // In place before the start event goes out, so that its listeners already find the new
    // animation running.
    _currentAnimation = next;
    if (!next->spriteSheet)
        Logger::warn(this, "setAnimation", "The animation has no sprite sheet, if this is intended ignore!");
    send(next->startEvent);

    _currentAnimationStartTime =
        currentAnimationStartTimeReference ? read(currentAnimationStartTimeReference).toNumber() : now();
    // Works from _currentAnimation and not from next, because a listener of the start event may
    // have set another animation or cleared it.
    updateAnimationDuration();
}

void AnimationController::updateAnimationDuration()
{
    // A referenced duration is in ticks and is converted to milliseconds. Otherwise the frame rate
    // decides: 10 frames at 25 a second take 10 * (1000 / 25) = 400 ms.
    if (hasPath(currentAnimationDurationReference))
        _currentAnimationDuration =
            read(currentAnimationDurationReference).toNumber() * ProcessManager::TICK_RATE_MS;
    else if (_currentAnimation)
        _currentAnimationDuration = _currentAnimation->frameCount() * (1000 / _currentAnimation->frameRate);
    else
        _currentAnimationDuration = 0;
}

Ref<AnimationControllerInfo> AnimationController::getNextAnimation()
{
    const bool isNamed = hasPath(currentAnimationReference);
    const Text name = isNamed ? read(currentAnimationReference).toText() : Text();
    if (const Ref<AnimationControllerInfo> found = animationNamed(isNamed ? name : defaultAnimation)) {
        // An animation named through the reference starts here at once, whatever its priority.
        if (isNamed && found != _currentAnimation)
            setAnimation(*found);
        return found;
    }
    // The set of names keeps the warning from being repeated in every frame.
    if (_badAnimations.insert(name.toName()).second)
        Logger::warn(this, "OnFrame", "Animation '{}' not found, going with default animation '{}'.", name,
                     defaultAnimation);
    return animationNamed(defaultAnimation);
}

void AnimationController::onFrame(double)
{
    if (paused || !chooseAnimation())
        return;
    // A listener of the animations' events may have cleared it again.
    if (const Ref<AnimationControllerInfo> animation = _currentAnimation)
        show(*animation, animation->getFrameByIndex(dueStep(*animation)));
    _newAnimationSet = false;
}

bool AnimationController::chooseAnimation()
{
    // The running animation stays without any lookup, unless it was set by name since the last
    // frame.
    if (_currentAnimation && !_newAnimationSet)
        return true;
    // getNextAnimation may have started the candidate itself. Its priority is then not above that
    // of the running animation, which it is, so it does not start twice.
    const Ref<AnimationControllerInfo> candidate = getNextAnimation();
    if (!candidate) {
        Logger::error(this, "playAnimation", "Unable to find default animation '{}'!", defaultAnimation);
        return false;
    }
    // What has just been set by name yields to priority alone: a slow frame must not make it expire unseen.
    if (!_currentAnimation || candidate->priority > _currentAnimation->priority)
        setAnimation(*candidate);
    return true;
}

// Gives the step, from 0 to count - 1, that the time since the start has reached. It is a step of
// the animation, which getFrameByIndex turns into a frame of the sheet.
int AnimationController::dueStep(const AnimationControllerInfo& animation)
{
    const int count = animation.frameCount();
    if (count <= 1) {
        if (animation.loop)
            _currentAnimationStartTime = now();
        return 0;
    }

    // The duration may be 0 because the animation had no frames yet when it was started, so it is
    // worked out again now that there are some.
    if (_currentAnimationDuration == 0)
        updateAnimationDuration();
    // The cap slows nothing down, it only shortens: 4 frames over 8000 ms would show for 2000 ms
    // each, but with a maxFrameDelay of 1000 they show for 1000 ms.
    const double frameTime = std::min(_currentAnimationDuration / count, animation.maxFrameDelay);
    const double step = std::floor((now() - _currentAnimationStartTime) / frameTime);
    // Negated so that NaN, which 0 / 0 gives when neither time has passed nor a frame has length,
    // ends here as step 0. A start that lies in the future gives a negative step, and so 0 as
    // well.
    if (!(step >= count))
        return step > 0 ? toInt32(step) : 0;
    if (!animation.loop)
        return count - 1;
    _currentAnimationStartTime = now();
    return toInt32(std::fmod(step, count));
}

void AnimationController::show(const AnimationControllerInfo& animation, int frameIndex)
{
    const Ref<IEntity> entity = owner();
    if (!entity)
        return;
    if (std::exchange(_lastFrameIndex, frameIndex) != frameIndex && currentFrameReference)
        entity->setProperty(currentFrameReference, frameIndex);
    // An animation without a sheet leaves the entity's former sheet in place. The last sheet is
    // remembered weakly, so that this does not keep it alive.
    if (animation.spriteSheet && _lastSpriteSheet != animation.spriteSheet.get()) {
        _lastSpriteSheet = animation.spriteSheet;
        if (spriteSheetReference)
            entity->setProperty(spriteSheetReference, animation.spriteSheet);
    }
}

std::string AnimationController::lacksAnimation(const Text& animation) const
{
    const std::vector<Name> names = animations ? animations->memberNames() : std::vector<Name>();
    return fmt::format("the animation controller {} has no animation {}{}{}", name(), animation,
                       names.empty() ? "" : ", only ", fmt::join(names, ", "));
}

void AnimationController::checkDefaultAnimation() const
{
    // A default that no file gave has no place to report; chooseAnimation logs it once it is
    // needed and missing.
    if (_defaultAnimationPlace && !animationNamed(defaultAnimation))
        Serializer::instance().reportFault(_defaultAnimationPlace, "the default animation is never played: " +
                                                                       lacksAnimation(defaultAnimation));
}

void AnimationController::onAdd()
{
    AnimatedComponent::onAdd();
    checkDefaultAnimation();
    if (!changeAnimationEvent.empty())
        owner()->eventDispatcher().addEventListener(changeAnimationEvent.toName(),
                                                    {this, &AnimationController::clearAnimation});
}

void AnimationController::onRemove()
{
    AnimatedComponent::onRemove();
    // Removes by listener and not by event name, so changeAnimationEvent may have changed since
    // onAdd.
    owner()->eventDispatcher().removeEventListenersOf(this);
    if (!animations)
        return;
    // Removal empties the table for good: a controller that is added again needs its animations
    // anew. Each info also lets go of its sheet, in case someone else still holds the info.
    for (const Name name : animations->memberNames()) {
        if (AnimationControllerInfo* animation = animationNamed(name))
            animation->spriteSheet = nullptr;
        animations->deleteMember(name);
    }
}

double AnimationController::now() const
{
    // Start and elapsed time must be of the same clock, so a start time that comes through
    // currentAnimationStartTimeReference has to follow this choice too.
    return ignoreTimeScale() ? DVE::processManager().platformTime() : DVE::processManager().virtualTime();
}

AnimationControllerInfo* AnimationController::animationNamed(const Text& name) const
{
    // Gives null where there is no table or the table lacks the name, so callers have to test the
    // result.
    const Value* entry = animations ? animations->members().find(name.toName()) : nullptr;
    return entry ? entry->as<AnimationControllerInfo>() : nullptr;
}

Value AnimationController::read(const Ref<PropertyReference>& reference) const
{
    return owner() ? owner()->getProperty(reference) : nullptr;
}

void AnimationController::send(const Text& event) const
{
    // The entity is held during the dispatch, since a listener may remove this controller from it.
    if (const Ref<IEntity> entity = owner(); entity && !event.empty())
        entity->eventDispatcher().dispatchEventWith(event.toName());
}

} // namespace dve
