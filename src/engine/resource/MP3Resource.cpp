/*
 * Stores the sound that the loaded content holds; content that gives none is refused, which fails
 * the load.
 */
#include "engine/resource/MP3Resource.h"

namespace dve {

void MP3Resource::describe(ClassBuilder<MP3Resource>& type)
{
    type.named("com.dorvik.engine.resource.MP3Resource")
        .editorData("extensions", "mp3")
        .extends<SoundResource>();
}

bool MP3Resource::onContentReady(const Value& content)
{
    _sound = fromValue<Ref<Sound>>(content);
    return static_cast<bool>(_sound);
}

} // namespace dve
