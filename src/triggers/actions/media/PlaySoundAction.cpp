/*
 * Plays a sound by one of two routes: a WAV resource through its own sound object, others through
 * the sound manager. A sound that is not ready is skipped with a warning, not waited for.
 */
#include "triggers/actions/media/PlaySoundAction.h"

#include "engine/DVE.h"
#include "engine/debug/Logger.h"
#include "engine/resource/WAVResource.h"
#include "sound/ISoundManager.h"

namespace dve {

void PlaySoundAction::describe(ClassBuilder<PlaySoundAction>& type)
{
    type.named("com.orvane.dve.triggers.actions.PlaySoundAction")
        .extends<BaseAction>()
        .field("sound", &PlaySoundAction::sound)
        .typeHint("com.dorvik.engine.resource.SoundResource");
}

Value PlaySoundAction::execute()
{
    const auto wav = sound.as<WAVResource>();
    // A WAV resource must also have its sound object, because the branch below calls it directly.
    // With no sound set there is no resource to remember the complaint, so that warning comes on
    // each run.
    if (!sound || !sound->isLoaded() || (wav && !wav->soundWAVObject())) {
        // Every copy of a template plays the same sound, and the log names its want once.
        if (const std::string complaint =
                "Sound resource does not exist or is not loaded to execute action, exiting...";
            !sound || sound->isNewComplaint(complaint))
            Logger::warn(this, "execute", "{}", complaint);
    } else if (!wav) {
        _soundHandle = DVE::soundManager().play(sound);
    } else {
        // A failure to play becomes a warning, so the actions that follow still run.
        try {
            wav->soundWAVObject()->play();
        } catch (const Error& everyChannelTaken) {
            Logger::warn(this, "execute", "{}", everyChannelTaken.what());
        }
    }
    return {};
}

void PlaySoundAction::destroy()
{
    sound = nullptr;
    _soundHandle = nullptr;
    BaseAction::destroy();
}

} // namespace dve
