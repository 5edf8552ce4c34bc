/*
 * Writes the values held in the shared PauseMemory back to the process manager and the sound
 * manager.
 */
#include "triggers/actions/game/UnPauseGameAction.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"
#include "sound/ISoundManager.h"
#include "triggers/actions/game/PauseMemory.h"

namespace dve {

void UnPauseGameAction::describe(ClassBuilder<UnPauseGameAction>& type)
{
    type.named("com.dorvik.triggers.actions.UnPauseGameAction")
        .extends<BaseAction>()
        .field("unPauseSound", &UnPauseGameAction::unPauseSound);
}

Value UnPauseGameAction::execute()
{
    PauseMemory& memory = PauseMemory::instance();
    // If no pause has come before, this is the initial 1.
    DVE::processManager().setTimeScale(memory.previousTimeScale);
    if (unPauseSound) {
        DVE::soundManager().setVolume(memory.previousVolume);
        // Lets the next pause remember the volume it finds, even if that is 0.
        memory.silenced = false;
    }
    return {};
}

} // namespace dve
