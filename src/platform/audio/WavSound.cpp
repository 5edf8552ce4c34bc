/*
 * Describes the class to the reflection system, with `length` as a read-only property.
 */
#include "platform/audio/WavSound.h"

namespace dve {

void WavSound::describe(ClassBuilder<WavSound>& type)
{
    type.named("WavSound").extends<Object>().property("length", &WavSound::length);
}

} // namespace dve
