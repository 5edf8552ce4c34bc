/*
 * Switches between named screens and passes the engine's ticks and frames to the current one. push
 * and pop change the stack of names, and showTopScreen then hides the old current screen and shows
 * the one now on top. Screens that are display objects also enter and leave screenParent on the
 * way.
 */
#include "screens/ScreenManager.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"
#include "engine/debug/Logger.h"
#include "foundation/Lists.h"
#include "foundation/Runtime.h"

namespace dve {

void ScreenManager::describe(ClassBuilder<ScreenManager>& type)
{
    type.named("com.dorvik.screens.ScreenManager").implements<ITickedObject, IAnimatedObject>();
}

ScreenManager& ScreenManager::instance()
{
    return Runtime::get<ScreenManager>();
}

ScreenManager::ScreenManager() : screenParent(DVE::mainClass())
{
    DVE::processManager().addTickedObject(this);
    DVE::processManager().addAnimatedObject(this);
}

IScreen* ScreenManager::get(const std::string& name) const
{
    const auto found = _screens.find(name);
    return found == _screens.end() ? nullptr : found->second.get();
}

void ScreenManager::push(const std::string& name)
{
    // Looking the name up first makes an unknown one throw while the stack is still untouched.
    const auto shown = require(name).as<DisplayObject>();
    _stack.emplace_back(name);
    if (shown && screenParent)
        screenParent->addChild(shown);
    showTopScreen();
}

void ScreenManager::pop()
{
    if (_stack.empty()) {
        Logger::warn(this, "pop", "Trying to pop empty ScreenManager.");
        return;
    }
    const std::optional<std::string> name = takeLast(_stack);
    const auto shown = Ref(name ? get(*name) : nullptr).as<DisplayObject>();
    showTopScreen();
    // A screen whose name is still lower in the stack stays on the display.
    if (shown && !containsItem(_stack, name))
        shown->removeFromParent();
}

void ScreenManager::moveto(const std::string& name)
{
    // A named screen beneath the top one gets onShow from the pop and then onHide from the push.
    pop();
    push(name);
}

void ScreenManager::onTick(double deltaTime)
{
    // The local reference keeps the screen alive if its own onTick replaces it.
    if (const auto screen = _current)
        screen->onTick(deltaTime);
}

void ScreenManager::onFrame(double deltaTime)
{
    if (const auto screen = _current)
        screen->onFrame(deltaTime);
}

Ref<IScreen> ScreenManager::require(const std::string& name) const
{
    if (!hasScreen(name))
        throw Error(fmt::format("No such screen '{}'", name));
    return get(name);
}

void ScreenManager::showTopScreen()
{
    // Clearing _current before the hook runs keeps a push or pop inside onHide from hiding the
    // same screen twice.
    if (const auto hidden = std::exchange(_current, nullptr))
        hidden->onHide();
    // The hook may have changed the stack, and so shown the top screen already.
    if (_current || _stack.empty() || !_stack.back())
        return;
    const Ref<IScreen> screen = _current = require(*_stack.back());
    screen->onShow();
}

} // namespace dve
