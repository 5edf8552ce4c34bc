/*
 * Describes frames rasterised from a clip to reflection, and lets go of the clip and the frame
 * centres when they are destroyed.
 */
#include "rendering2D/clips/CachedFramesDataClip.h"

namespace dve {

void CachedFramesDataClip::describe(ClassBuilder<CachedFramesDataClip>& type)
{
    type.named("com.dorvik.rendering2D.spritesheet.CachedFramesDataClip")
        .extends<CachedFramesData>()
        .field("frameCenters", &CachedFramesDataClip::frameCenters)
        .field("clip", &CachedFramesDataClip::clip)
        .field("scale", &CachedFramesDataClip::scale);
}

void CachedFramesDataClip::destroy()
{
    // The base's destroy may drop the last outside reference, and fields are still written after
    // it.
    const Ref<CachedFramesDataClip> keepAlive = this;
    CachedFramesData::destroy();
    frameCenters.clear();
    clip = nullptr;
    referenceCount = -1;
}

} // namespace dve
