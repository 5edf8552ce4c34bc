#pragma once

#include "engine/controllers/controller/GameController.h"
#include "engine/core/loop/ITickedObject.h"
#include "platform/input/controllers/GameInput.h"

namespace dve {

class DisplayObject;
class KeyboardEvent;

/// Gives each game controller its layout, and publishes the first four in `Game.Controllers` in every tick.
///
/// It also keeps the platform from acting on the Escape and Back keys.
class ControllerInputManager final : public Object, public ITickedObject {
    DVE_CLASS(ControllerInputManager)

public:
    using Controllers = std::vector<Ref<GameController>>;

    /// Opens the platform's game input, where there is any. Call it before the first use of `instance`.
    static void initialize();
    /// Null until the engine has started; then made and set up on first use.
    static ControllerInputManager* instance();
    /// Null without game input, and before `initialize`.
    static GameInput* GameInputInterface();

    /// Whether a controller becomes active as it is attached, instead of waiting in the ready list.
    static bool autoActivateControllers();
    static void setAutoActivateControllers(bool activate);

    /// Seconds of ticks that had an active controller, now and one tick ago. Controls date their changes by
    /// it.
    static double now();
    static double previous();

    /// Starts to tick and to follow the devices; only the first call with a display object counts.
    void setup(DisplayObject* display);

    /// The active controllers; the one at index i has the slot i + 1.
    const Controllers& controllers() const { return _controllers; }
    const Controllers& readyControllers() const { return _readyControllers; }
    const Controllers& removedControllers() const { return _removedControllers; }

    /// The active controller at that index, or null.
    GameController* controller(int index) const;
    int numControllers() const { return static_cast<int>(_controllers.size()); }
    int numReadyControllers() const { return static_cast<int>(_readyControllers.size()); }
    bool hasReadyController() const { return !_readyControllers.empty(); }
    bool hasRemovedController() const { return !_removedControllers.empty(); }
    /// Activates and gives the oldest ready controller; null when there is none.
    Ref<GameController> getReadyController();
    /// Disables, forgets and gives the oldest removed controller; null when there is none.
    Ref<GameController> getRemovedController();

    /// Whether the device is the one detached last, and was active at that index until then.
    bool wasDetachedFrom(const GameInputDevice* device, int index) const;

    void onTick(double deltaTime) override;
    bool ignoreTimeScale() const override { return true; }
    void setIgnoreTimeScale(bool /*ignore*/) override {}

private:
    template <class T, class... Args>
    friend Ref<T> makeRef(Args&&... args);

    ControllerInputManager() = default;

    void onDeviceAdded(GameInputEvent& event) { attach(event.device); }
    void onDeviceRemoved(GameInputEvent& event) { detach(event.device); }
    void onKeyDown(KeyboardEvent& event);
    void attach(const Ref<GameInputDevice>& device);
    void detach(const Ref<GameInputDevice>& device);
    void retire(Controllers& list, Controllers::iterator controller);
    void logRawControls(GameController& controller);

    Controllers _controllers;
    Controllers _readyControllers;
    Controllers _removedControllers;
    /// One for each control of one device, so that the log shows even those that no layout binds.
    std::vector<Ref<ButtonControl>> _diagnosticControls;
    Weak<GameInputDevice> _lastDetachedDevice;
    int _lastDetachedIndex = 0;
    bool _isSetUp = false;
};

} // namespace dve
