#pragma once

#include "engine/controllers/controller/GameController.h"
#include "vos/IConditionData.h"

namespace dve {

/// Holds while a button, trigger or stick of a game controller is in a given state.
class GameControllerInputConditionData final : public Object, public IConditionData {
    DVE_CLASS(GameControllerInputConditionData)

public:
    bool evaluate() override;
    void destroy() override { _owner = nullptr; }
    void setOwner(IEntity* owner) override { _owner = owner; }
    IEntity* owner() const override { return _owner.get(); }

    /// A field of the controller's layout: "a", "leftStick", "dPadUp".
    Text controlKey;
    /// Counts from 1. The controller found there is followed until it is detached, wherever it moves.
    int controllerIndex = -1;
    /// "pressed", "released", "held" or "changed".
    Name inputState = "pressed";

private:
    GameController* findController();

    Weak<GameController> _controller;
    Weak<IEntity> _owner;
};

} // namespace dve
