/*
 * Asks a controller for the control named by controlKey, and that control for the state named by
 * inputState, at each evaluate. It uses no listeners and stores no answer; what lasts between
 * calls is the weak reference through which findController follows its controller.
 */
#include "vos/controllers/GameControllerInputConditionData.h"

#include "engine/controllers/ControllerInputManager.h"

namespace dve {

void GameControllerInputConditionData::describe(ClassBuilder<GameControllerInputConditionData>& type)
{
    using Self = GameControllerInputConditionData;
    type.named("com.orvane.dve.vos.GameControllerInputConditionData")
        .implements<IConditionData>()
        .field("controlKey", &Self::controlKey)
        .field("controllerIndex", &Self::controllerIndex)
        .field("inputState", &Self::inputState)
        .property("owner", &Self::owner, &Self::setOwner)
        .editorIgnore()
        .method("evaluate", &Self::evaluate);
}

bool GameControllerInputConditionData::evaluate()
{
    GameController* controller = findController();
    Value member;
    // A controlKey that the controller lacks makes tryGetMember fail, so the condition does not
    // hold and no error is raised.
    if (!controller || !controller->device()->enabled ||
        !controller->tryGetMember(controlKey.toName(), member))
        return false;
    // A member that is not a ButtonControl gives null here and so answers false.
    auto* button = member.as<ButtonControl>();
    Value state;
    return button && button->tryGetMember(inputState, state) && state.toBoolean();
}

GameController* GameControllerInputConditionData::findController()
{
    if (!GameInput::instance().isSupported())
        return nullptr;
    const ControllerInputManager* manager = ControllerInputManager::instance();
    // The default index of -1 ends here, so a condition whose index was not set does not hold. An
    // index of 3 with two controllers ends here too.
    if (!manager || controllerIndex < 1 || manager->numControllers() < controllerIndex)
        return nullptr;
    if (!_controller || _controller->removed)
        _controller = manager->controller(controllerIndex - 1);
    return _controller.get();
}

} // namespace dve
