#include "gpu2D/spritesheet/CachedFramesDataG2D.h"

namespace dve {

void CachedFramesDataG2D::describe(ClassBuilder<CachedFramesDataG2D>& type)
{
    type.named("com.dorvik.gpu2D.spritesheet.CachedFramesDataG2D").extends<CachedFramesData>();
}

void CachedFramesDataG2D::destroy()
{
    // The atlas goes first: sheets that hear of the release cut anew at once, and must not get the old
    // regions.
    if (const auto former = std::exchange(atlas, nullptr))
        former->dispose();
    CachedFramesData::destroy();
}

} // namespace dve
