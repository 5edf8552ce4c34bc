#pragma once

#include "platform/input/controllers/GameInput.h"
#include "vos/IConditionData.h"

namespace dve {

/// Holds once after a game controller has come to a given position, or been detached from it.
class GameControllerConnectionConditionData final : public Object, public IConditionData {
    DVE_CLASS(GameControllerConnectionConditionData)

public:
    explicit GameControllerConnectionConditionData(Name eventType = GameInputEvent::DEVICE_ADDED,
                                                   int controllerIndex = 1);

    bool evaluate() override;
    void destroy() override;
    void setOwner(IEntity* owner) override { _owner = owner; }
    IEntity* owner() const override { return _owner.get(); }

    /// "deviceAdded" or "deviceRemoved".
    Name eventType;
    /// Counts from 1.
    int controllerIndex;

private:
    void attachListeners();
    void onDeviceAdded(GameInputEvent& event);
    void onDeviceRemoved(GameInputEvent& event);

    Weak<IEntity> _owner;
    bool _listenersAttached = false;
    bool _deviceAttached = false;
    bool _deviceDetached = false;
};

} // namespace dve
