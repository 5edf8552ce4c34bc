#pragma once

#include "engine/resource/SoundResource.h"
#include "sound/ISoundHandle.h"
#include "triggers/actions/BaseAction.h"

namespace dve {

/// Plays a sound effect to its end, whatever becomes of the action.
class PlaySoundAction : public BaseAction {
    DVE_CLASS(PlaySoundAction)

public:
    Value execute() override;
    void destroy() override;

    /// A WAV file plays outside the sound manager, so no volume, mute or limit applies to it.
    Ref<SoundResource> sound;

private:
    Ref<ISoundHandle> _soundHandle;
};

} // namespace dve
