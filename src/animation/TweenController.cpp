/*
 * Keeps the tweens in two lists, one for ticks and one for frames, and advances them in passes.
 * The single controller is made on first use and joins the engine through an entity of its own.
 * Tweens may be added or removed while a pass runs, so removal only empties a slot and the pass
 * clears the empty ones at its end.
 */
#include "animation/TweenController.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"
#include "foundation/Runtime.h"

namespace dve {

namespace {

/// Completions may start tweens that complete at once and start others; beyond so many, those wait a pass.
constexpr int maxGenerationsPerPass = 64;

} // namespace

void TweenController::describe(ClassBuilder<TweenController>& type)
{
    using Self = TweenController;
    type.named("com.dorvik.animation.TweenController")
        .extends<EntityComponent>()
        .implements<ITickedObject, IAnimatedObject>()
        .property("ignoreTimeScale", &Self::ignoreTimeScale, &Self::setIgnoreTimeScale)
        .method("onTick", &Self::onTick)
        .method("onFrame", &Self::onFrame)
        .staticProperty("entity", &Self::entity)
        .staticMethod("tweenCount", &Self::tweenCount, {nullptr});
}

TweenController& TweenController::getInstance()
{
    if (!Runtime::find<TweenController>())
        Runtime::install<TweenController>().joinEngine();
    return Runtime::get<TweenController>();
}

void TweenController::addTween(const Ref<Tween>& tween)
{
    getInstance().listFor(tween->processInterface()).push_back(tween);
}

void TweenController::removeTween(const Tween* tween)
{
    Tweens& tweens = getInstance().listFor(tween->processInterface());
    const auto found = std::ranges::find(tweens, tween, &Ref<Tween>::get);
    // Erasing here would shift the later tweens under a running pass, and one would be skipped.
    if (found != tweens.end())
        *found = nullptr;
}

int TweenController::tweenCount(std::optional<int> kind)
{
    if (!kind)
        return tweenCount(Tween::PROCESS_ONTICK) + tweenCount(Tween::PROCESS_ONFRAME);
    // Slots emptied during a pass are not counted.
    return static_cast<int>(std::ranges::count_if(getInstance().listFor(*kind), &Ref<Tween>::get));
}

void TweenController::joinEngine()
{
    const Ref<IEntity> holder = allocateEntity();
    holder->setOwningGroup(DVE::rootGroup());
    holder->initialize("TweenControllerEntity");
    holder->addComponent(this, "controller");
    DVE::processManager().addAnimatedObject(this);
    DVE::processManager().addTickedObject(this);
}

void TweenController::advance(Tweens& tweens, double seconds)
{
    std::size_t index = 0;
    for (int generation = 0; generation < maxGenerationsPerPass && index < tweens.size(); ++generation) {
        // The end is fixed for one generation: with three tweens, a fourth added meanwhile waits
        // for the second. The smaller size guards against a list that has become shorter.
        for (const std::size_t end = tweens.size(); index < std::min(end, tweens.size()); ++index) {
            // Read by index in every round, since an added tween can move the list's storage.
            Tween* tween = tweens[index].get();
            // A time scale of 0 holds back the tweens that do not ignore it.
            if (tween && (tween->ignoreTimeScale || DVE::processManager().timeScale() > 0))
                tween->advance(seconds);
        }
    }
    std::erase(tweens, nullptr);
}

} // namespace dve
