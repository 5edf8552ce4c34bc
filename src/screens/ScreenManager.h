#pragma once

#include "engine/core/loop/IAnimatedObject.h"
#include "engine/core/loop/ITickedObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "screens/IScreen.h"

#include <map>

namespace dve {

/// Keeps the application's screens by name, and a stack of names whose top is the current screen.
class ScreenManager final : public Object, public ITickedObject, public IAnimatedObject {
    DVE_CLASS(ScreenManager)

public:
    /// The engine must have started.
    static ScreenManager& instance();

    ScreenManager();

    void registerScreen(const std::string& name, Ref<IScreen> screen) { _screens[name] = std::move(screen); }
    IScreen* get(const std::string& name) const;
    bool hasScreen(const std::string& name) const { return get(name) != nullptr; }
    IScreen* getCurrentScreen() const { return _current.get(); }

    /// Shows the screen in front of the others; an unknown name throws.
    void push(const std::string& name);
    void pop();
    /// Puts the screen in the place of the top one.
    void moveto(const std::string& name);

    void onTick(double deltaTime) override;
    void onFrame(double deltaTime) override;
    bool ignoreTimeScale() const override { return _ignoreTimeScale; }
    void setIgnoreTimeScale(bool ignore) override { _ignoreTimeScale = ignore; }

    /// Where screens are put on the display.
    Weak<DisplayObjectContainer> screenParent;

private:
    Ref<IScreen> require(const std::string& name) const;
    void showTopScreen();

    std::map<std::string, Ref<IScreen>> _screens;
    /// Starts with one entry without a name, so that the first `moveto` has something to pop.
    std::vector<std::optional<std::string>> _stack{std::nullopt};
    Ref<IScreen> _current;
    bool _ignoreTimeScale = true;
};

} // namespace dve
