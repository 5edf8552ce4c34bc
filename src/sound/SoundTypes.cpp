/*
 * Adds the background music component, the sound handle and the sound manager to a class registry.
 */
#include "sound/SoundTypes.h"

#include "foundation/reflection/ClassRegistry.h"
#include "sound/BackgroundMusicComponent.h"
#include "sound/SoundManager.h"

namespace dve {

void registerSoundTypes(ClassRegistry& registry)
{
    registry.add<BackgroundMusicComponent, SoundHandle, SoundManager>();
}

} // namespace dve
