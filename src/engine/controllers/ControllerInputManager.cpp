/*
 * Moves controllers through three lists as devices come and go: ready, active and removed. An
 * attached device of a known family gets a layout and waits as ready; activation enables it and
 * appends it to the active list, whose order decides the slots; detaching moves it to the removed
 * list until it is collected. A tick with active controllers advances the clock that dates control
 * changes, then publishes them. The clock, the activation switch and the opened input live in
 * separate statics, so they work before the manager exists. Device events are heard only if
 * `initialize` ran before the setup.
 */
#include "engine/controllers/ControllerInputManager.h"

#include "engine/DVE.h"
#include "engine/controllers/ControllerGlobals.h"
#include "engine/controllers/controller/OuyaController.h"
#include "engine/controllers/controller/PS3Controller.h"
#include "engine/controllers/controller/PS4Controller.h"
#include "engine/controllers/controller/Xbox360Controller.h"
#include "engine/core/GlobalExpressionManager.h"
#include "engine/core/loop/LoopOrder.h"
#include "engine/core/loop/ProcessManager.h"
#include "engine/debug/Logger.h"
#include "foundation/Strings.h"
#include "platform/stage/Stage.h"

namespace dve {

namespace {

/// What exists before the manager does.
struct ControllerStatics {
    static ControllerStatics& instance() { return Runtime::get<ControllerStatics>(); }

    Weak<GameInput> gameInput;
    bool autoActivate = true;
    double now = 0;
    double previous = 0;
};

/// Null for a device of no known family.
Ref<GameController> makeLayoutFor(const Ref<GameInputDevice>& device)
{
    // Matching ignores case and finds parts anywhere: "PLAYSTATION(R)3 Controller" becomes lower
    // case, holds "playstation" and "3", and gets the PS3 layout. The first match wins, so the
    // order of the tests counts for a name that fits two.
    const std::string name = toLowerCase(device->name().str());
    const auto has = [&](std::string_view part) { return name.find(part) != std::string::npos; };
    if (has("xbox") && has("360"))
        return makeRef<Xbox360Controller>(device);
    if (has("ouya"))
        return makeRef<OuyaController>(device);
    if (has("playstation") && has("3"))
        return makeRef<PS3Controller>(device);
    if ((has("playstation") && has("4")) || (has("wireless controller") && has("24")))
        return makeRef<PS4Controller>(device);
    return nullptr;
}

Ref<GameController> takeOldest(ControllerInputManager::Controllers& list)
{
    if (list.empty())
        return nullptr;
    // The copy keeps the controller alive while the erase destroys the list's own reference.
    const Ref<GameController> oldest = list.front();
    list.erase(list.begin());
    return oldest;
}

} // namespace

void ControllerInputManager::describe(ClassBuilder<ControllerInputManager>& type)
{
    using Self = ControllerInputManager;
    type.named("com.kvo.engine.controllers.ControllerInputManager")
        .implements<ITickedObject>()
        .property("controllers", &Self::controllers)
        .property("readyControllers", &Self::readyControllers)
        .property("removedControllers", &Self::removedControllers)
        .property("ignoreTimeScale", &Self::ignoreTimeScale, &Self::setIgnoreTimeScale)
        .method("controller", &Self::controller)
        .method("numControllers", &Self::numControllers)
        .method("numReadyControllers", &Self::numReadyControllers)
        .method("hasReadyController", &Self::hasReadyController)
        .method("hasRemovedController", &Self::hasRemovedController)
        .method("getReadyController", &Self::getReadyController)
        .method("getRemovedController", &Self::getRemovedController)
        .staticProperty("instance", [] { return instance(); })
        .staticProperty("GameInputInterface", []() -> EventDispatcher* { return GameInputInterface(); })
        .staticProperty("autoActivateControllers", [] { return autoActivateControllers(); })
        .staticProperty("now", [] { return now(); })
        .staticProperty("previous", [] { return previous(); });
}

void ControllerInputManager::initialize()
{
    GameInput& input = GameInput::instance();
    if (GameInputInterface() || !input.isSupported())
        return;
    input.open();
    // Support is tested again after opening, so the interface stays null when opening ends without
    // it.
    if (input.isSupported())
        ControllerStatics::instance().gameInput = &input;
}

ControllerInputManager* ControllerInputManager::instance()
{
    if (!DVE::started())
        return nullptr;
    auto& manager = Runtime::get<ControllerInputManager>();
    manager.setup(&DVE::mainStage());
    return &manager;
}

GameInput* ControllerInputManager::GameInputInterface()
{
    return ControllerStatics::instance().gameInput.get();
}

bool ControllerInputManager::autoActivateControllers()
{
    return ControllerStatics::instance().autoActivate;
}

void ControllerInputManager::setAutoActivateControllers(bool activate)
{
    ControllerStatics::instance().autoActivate = activate;
}

double ControllerInputManager::now()
{
    return ControllerStatics::instance().now;
}

double ControllerInputManager::previous()
{
    return ControllerStatics::instance().previous;
}

void ControllerInputManager::setup(DisplayObject* display)
{
    if (_isSetUp || !display)
        return;
    // Set before the steps below, so that a nested call to `instance` returns at the guard instead
    // of adding the listeners twice.
    _isSetUp = true;

    DVE::processManager().addTickedObject(this, loopOrder::controllers);
    controllerGlobals::publishSupport(GameInput::instance().isSupported());
    if (GameInput* input = GameInputInterface()) {
        // Conditions hear the same events, and must find the lists changed.
        const ListenerOptions first{.priority = std::numeric_limits<int>::max()};
        input->addEventListener(GameInputEvent::DEVICE_ADDED, {this, &ControllerInputManager::onDeviceAdded},
                                first);
        input->addEventListener(GameInputEvent::DEVICE_REMOVED,
                                {this, &ControllerInputManager::onDeviceRemoved}, first);
    }
    display->addEventListener(KeyboardEvent::KEY_DOWN, {this, &ControllerInputManager::onKeyDown});
    // Devices already present are attached by hand, as the listeners hear only events from now on.
    for (const Ref<GameInputDevice>& device : GameInput::instance().devices())
        attach(device);
}

GameController* ControllerInputManager::controller(int index) const
{
    return index >= 0 && index < numControllers() ? _controllers[index].get() : nullptr;
}

Ref<GameController> ControllerInputManager::getReadyController()
{
    const Ref<GameController> ready = takeOldest(_readyControllers);
    if (ready) {
        ready->enable();
        // The new controller goes to the end, so the slots of the other active ones do not change.
        _controllers.push_back(ready);
    }
    return ready;
}

Ref<GameController> ControllerInputManager::getRemovedController()
{
    const Ref<GameController> removed = takeOldest(_removedControllers);
    // The manager switches the device off here, when its controller is collected, and not at the
    // detaching.
    if (removed)
        removed->disable();
    return removed;
}

bool ControllerInputManager::wasDetachedFrom(const GameInputDevice* device, int index) const
{
    // The null test matters: `detach` clears the last device, and a null argument would otherwise
    // equal it.
    return device && _lastDetachedDevice == device && _lastDetachedIndex == index;
}

void ControllerInputManager::onTick(double deltaTime)
{
    // Published before the early return, so that a count of 0 gets out too.
    controllerGlobals::publishDeviceCount(numControllers());
    if (_controllers.empty())
        return;

    ControllerStatics& clock = ControllerStatics::instance();
    // The old time is saved before the clock advances. With `now` at 2.0 and a delta of 0.5,
    // `previous` becomes 2.0 and `now` 2.5. Without active controllers both stand still.
    clock.previous = clock.now;
    clock.now += deltaTime;

    for (int index = 0; index < std::min(numControllers(), GlobalExpressionManager::controllerSlots);
         ++index) {
        // Logs one device that has controls, then stays quiet until `retire` empties the list
        // again.
        if (_diagnosticControls.empty())
            logRawControls(*_controllers[index]);
        controllerGlobals::publishSlot(index + 1, *_controllers[index]);
    }
}

void ControllerInputManager::onKeyDown(KeyboardEvent& event)
{
    if (event.keyCode == InputKey::ESCAPE.keyCode() || event.keyCode == InputKey::BACKBUTTON.keyCode())
        event.preventDefault();
}

void ControllerInputManager::attach(const Ref<GameInputDevice>& device)
{
    const Ref<GameController> layout = device ? makeLayoutFor(device) : nullptr;
    if (!layout)
        return;
    _readyControllers.push_back(layout);
    // This activates the oldest ready controller, which is not the new one if others were left
    // waiting while automatic activation was off.
    if (autoActivateControllers())
        getReadyController();
}

void ControllerInputManager::detach(const Ref<GameInputDevice>& device)
{
    const auto hasDevice = [&](const Ref<GameController>& held) { return held->device() == device; };
    // Cleared first, so that losing a device that was not active leaves no match for
    // `wasDetachedFrom`.
    _lastDetachedDevice = nullptr;
    if (const auto active = std::ranges::find_if(_controllers, hasDevice); active != _controllers.end()) {
        _lastDetachedDevice = device;
        _lastDetachedIndex = static_cast<int>(active - _controllers.begin());
        // Ticks write only occupied slots, so empty ones must be marked here, while the count
        // still includes the lost controller. With three active and index 0 lost, slots 1 and 3
        // are vacated, and the next tick fills slots 1 and 2 again.
        controllerGlobals::vacateSlot(_lastDetachedIndex + 1);
        // The later controllers move down, which leaves the last slot empty.
        controllerGlobals::vacateSlot(numControllers());
        retire(_controllers, active);
    } else if (const auto ready = std::ranges::find_if(_readyControllers, hasDevice);
               ready != _readyControllers.end()) {
        retire(_readyControllers, ready);
    }
}

void ControllerInputManager::retire(Controllers& list, Controllers::iterator controller)
{
    (*controller)->remove();
    // Copied before the erase, which invalidates the iterator.
    _removedControllers.push_back(*controller);
    list.erase(controller);
    _diagnosticControls.clear();
}

void ControllerInputManager::logRawControls(GameController& controller)
{
    for (const Ref<GameInputControl>& raw : controller.device()->controls()) {
        // The bounds are the raw control's own limits, so this button counts as held over the
        // whole range. It is kept for the messages that `GameControl` logs at each change.
        _diagnosticControls.push_back(
            makeRef<ButtonControl>(&controller, raw.get(), raw->minValue(), raw->maxValue()));
        Logger::print(this, "Button ID = {} | Max = {} | Min = {}", raw->id(), Value(raw->maxValue()),
                      Value(raw->minValue()));
    }
}

} // namespace dve
