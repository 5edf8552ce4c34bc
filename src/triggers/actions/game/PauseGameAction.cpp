/*
 * Stops game time and, if asked, the sound, after noting the former values in the shared
 * PauseMemory, from which UnPauseGameAction restores them.
 */
#include "triggers/actions/game/PauseGameAction.h"

#include "engine/DVE.h"
#include "engine/core/loop/ProcessManager.h"
#include "sound/ISoundManager.h"
#include "triggers/actions/game/PauseMemory.h"

namespace dve {

namespace {

void silence(PauseMemory& memory, ISoundManager& sound)
{
    // A volume of 0 that an earlier pause caused must not replace the remembered one. After a
    // pause at 0.8, a second pause keeps 0.8, but if the volume was raised to 0.5 in between, 0.5
    // is remembered.
    if (!memory.silenced || sound.volume() != 0)
        memory.previousVolume = sound.volume();
    memory.silenced = true;
    sound.setVolume(0);
}

} // namespace

void PauseGameAction::describe(ClassBuilder<PauseGameAction>& type)
{
    type.named("com.dorvik.triggers.actions.PauseGameAction")
        .extends<BaseAction>()
        .field("pauseSound", &PauseGameAction::pauseSound)
        .staticProperty("previousTimeScale", [] { return PauseMemory::instance().previousTimeScale; })
        .staticProperty("previousVolume", [] { return PauseMemory::instance().previousVolume; });
}

Value PauseGameAction::execute()
{
    PauseMemory& memory = PauseMemory::instance();
    ProcessManager& loop = DVE::processManager();
    // A scale of 0 is not remembered, as un-pausing would then leave the game standing.
    if (loop.timeScale() > 0)
        memory.previousTimeScale = loop.timeScale();
    loop.setTimeScale(0);
    if (pauseSound)
        silence(memory, DVE::soundManager());
    return {};
}

} // namespace dve
