/*
 * Registers the class and its three fields with reflection, so that they can be reached by name.
 */
#include "rendering2D/spritesheet/FrameNote.h"

namespace dve {

void FrameNote::describe(ClassBuilder<FrameNote>& type)
{
    type.named("com.dorvik.rendering2D.spritesheet.FrameNote")
        .field("Frame", &FrameNote::Frame)
        .field("Direction", &FrameNote::Direction)
        .field("RawFrame", &FrameNote::RawFrame);
}

} // namespace dve
