/*
 * Sends a key press on execute and, with autoKeyUp, the matching release on stop or destroy.
 */
#include "triggers/actions/game/SimulateInputAction.h"

#include "engine/DVE.h"
#include "engine/core/input/InputManager.h"

namespace dve {

void SimulateInputAction::describe(ClassBuilder<SimulateInputAction>& type)
{
    type.named("com.dorvik.triggers.actions.SimulateInputAction")
        .extends<BaseAction>()
        .field("keyCode", &SimulateInputAction::keyCode)
        .field("autoKeyUp", &SimulateInputAction::autoKeyUp);
}

Value SimulateInputAction::execute()
{
    _holdsKey = true;
    DVE::inputManager().simulateKeyDown(keyCode);
    return {};
}

void SimulateInputAction::stop()
{
    // Needs the entity, so once that is gone the release is left to destroy.
    if (autoKeyUp && entity())
        releaseKey();
    BaseAction::stop();
}

void SimulateInputAction::destroy()
{
    // After a stop that released the key _holdsKey is false, so destroy sends no second release.
    if (autoKeyUp && _holdsKey)
        releaseKey();
    BaseAction::destroy();
}

void SimulateInputAction::releaseKey()
{
    _holdsKey = false;
    DVE::inputManager().simulateKeyUp(keyCode);
}

} // namespace dve
