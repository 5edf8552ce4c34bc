/*
 * Passes a finished Sound straight on, or makes one from MP3 bytes.
 */
#include "engine/resource/SoundResource.h"

#include "foundation/values/ByteArray.h"

namespace dve {

void SoundResource::describe(ClassBuilder<SoundResource>& type)
{
    type.named("com.dorvik.engine.resource.SoundResource")
        .extends<Resource>()
        .property("soundObject", &SoundResource::soundObject);
}

Ref<Sound> SoundResource::soundObject() const
{
    throw Error("You should only use subclasses of SoundResource.");
}

void SoundResource::initialize(const Value& content)
{
    if (content.as<Sound>())
        return processLoadedContent(content);
    // Made before decodeLater is called, so damaged data throws to the caller of initialize; the
    // lambda only hands over the finished object.
    const auto sound = makeRef<Sound>(decodeMp3(fromValue<ByteArray>(content).bytes));
    decodeLater([sound] { return sound; });
}

} // namespace dve
