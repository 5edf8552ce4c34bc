/*
 * Remembers that a device came to or left the watched position until a rule asks about it. The two
 * listeners raise a flag each when an event concerns controllerIndex, and evaluate hands out the
 * flag that eventType selects and clears it in the same step. Several such events between two
 * calls therefore give one true answer. The owner plays no part in the answer.
 */
#include "vos/controllers/GameControllerConnectionConditionData.h"

#include "engine/controllers/ControllerInputManager.h"

namespace dve {

void GameControllerConnectionConditionData::describe(
    ClassBuilder<GameControllerConnectionConditionData>& type)
{
    using Self = GameControllerConnectionConditionData;
    type.named("com.orvane.dve.vos.GameControllerConnectionConditionData")
        .implements<IConditionData>()
        .constructor([](Name eventType, int index) { return makeRef<Self>(eventType, index); },
                     {GameInputEvent::DEVICE_ADDED, 1})
        .field("eventType", &Self::eventType)
        .oneOf({GameInputEvent::DEVICE_ADDED.str(), GameInputEvent::DEVICE_REMOVED.str()})
        .field("controllerIndex", &Self::controllerIndex)
        .property("owner", &Self::owner, &Self::setOwner)
        .editorIgnore()
        .method("evaluate", &Self::evaluate);
}

GameControllerConnectionConditionData::GameControllerConnectionConditionData(Name eventType,
                                                                             int controllerIndex)
    : eventType(eventType), controllerIndex(controllerIndex)
{
    // Listening starts here so that a device that arrives before the first evaluate is not missed.
    attachListeners();
}

bool GameControllerConnectionConditionData::evaluate()
{
    // This tries again in case there was no GameInput at construction; once the listeners are
    // attached it returns at once.
    attachListeners();
    if (eventType == GameInputEvent::DEVICE_ADDED)
        return std::exchange(_deviceAttached, false);
    // The flag that eventType does not select is left standing, and would answer if eventType were
    // changed later.
    return eventType == GameInputEvent::DEVICE_REMOVED && std::exchange(_deviceDetached, false);
}

void GameControllerConnectionConditionData::destroy()
{
    // Once the listeners have been attached, _listenersAttached stays true, so an evaluate after
    // this does not listen again.
    if (GameInput* input = ControllerInputManager::GameInputInterface())
        input->removeEventListenersOf(this);
    _owner = nullptr;
}

void GameControllerConnectionConditionData::attachListeners()
{
    using Self = GameControllerConnectionConditionData;
    GameInput* input = ControllerInputManager::GameInputInterface();
    // The order matters: without a GameInput the test ends before the exchange, so the flag stays
    // false and a later call can still attach.
    if (!input || std::exchange(_listenersAttached, true))
        return;
    input->addEventListener(GameInputEvent::DEVICE_ADDED, {this, &Self::onDeviceAdded});
    input->addEventListener(GameInputEvent::DEVICE_REMOVED, {this, &Self::onDeviceRemoved});
}

void GameControllerConnectionConditionData::onDeviceAdded(GameInputEvent& event)
{
    const ControllerInputManager* manager = ControllerInputManager::instance();
    // The manager counts from 0, so a controllerIndex of 1 asks for position 0, and one below 1
    // matches no controller.
    const GameController* controller =
        manager && controllerIndex >= 1 ? manager->controller(controllerIndex - 1) : nullptr;
    if (controller && controller->device() == event.device)
        _deviceAttached = true;
}

void GameControllerConnectionConditionData::onDeviceRemoved(GameInputEvent& event)
{
    const ControllerInputManager* manager = ControllerInputManager::instance();
    // The manager is asked about the device and the position it was detached from, since the
    // controller may no longer be found there.
    if (manager && controllerIndex >= 1 && manager->wasDetachedFrom(event.device.get(), controllerIndex - 1))
        _deviceDetached = true;
}

} // namespace dve
