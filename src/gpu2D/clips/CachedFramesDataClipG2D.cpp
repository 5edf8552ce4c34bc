/*
 * Registers the frames of a GPU clip sheet as a kind of CachedFramesDataClip.
 */
#include "gpu2D/clips/CachedFramesDataClipG2D.h"

namespace dve {

void CachedFramesDataClipG2D::describe(ClassBuilder<CachedFramesDataClipG2D>& type)
{
    type.named("com.dorvik.gpu2D.spritesheet.CachedFramesDataClipG2D").extends<CachedFramesDataClip>();
}

} // namespace dve
