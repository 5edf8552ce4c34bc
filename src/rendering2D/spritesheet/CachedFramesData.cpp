/*
 * Tears down a shared set of frames, telling listeners while the frames are still there.
 */
#include "rendering2D/spritesheet/CachedFramesData.h"

namespace dve {

void CachedFramesData::describe(ClassBuilder<CachedFramesData>& type)
{
    type.named("com.dorvik.rendering2D.spritesheet.CachedFramesData")
        .field("frames", &CachedFramesData::frames)
        .field("fileName", &CachedFramesData::fileName)
        .field("divider", &CachedFramesData::divider)
        .field("referenceCount", &CachedFramesData::referenceCount)
        .field("bounds", &CachedFramesData::bounds)
        .method("destroy", &CachedFramesData::destroy);
}

void CachedFramesData::destroy()
{
    // A listener may drop the last other Ref to this object, and the lines below still use its
    // members.
    const Ref<CachedFramesData> keepAlive = this;
    released.dispatch(*this);
    // Empties the member first, so a second call finds no frames to dispose.
    disposeFrames(std::exchange(frames, {}));
    bounds.reset();
}

} // namespace dve
