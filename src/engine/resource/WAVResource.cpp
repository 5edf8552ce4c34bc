/*
 * Keeps a given WavSound, or one made from a file's bytes, in _sound, whose presence decides
 * whether the content counts as ready.
 */
#include "engine/resource/WAVResource.h"

#include "foundation/values/ByteArray.h"

namespace dve {

void WAVResource::describe(ClassBuilder<WAVResource>& type)
{
    type.named("com.dorvik.engine.resource.WAVResource")
        .editorData("extensions", "wav")
        .extends<SoundResource>()
        .property("soundWAVObject", &WAVResource::soundWAVObject);
}

void WAVResource::initialize(const Value& content)
{
    if (WavSound* sound = content.as<WavSound>())
        _sound = sound;
    else if (const ByteArray* file = content.as<ByteArray>())
        _sound = makeRef<WavSound>(file->bytes);
    // Content of another type leaves _sound as it was, null on a first load.
    processLoadedContent(_sound);
}

void WAVResource::dispose()
{
    _sound = nullptr;
    SoundResource::dispose();
}

} // namespace dve
