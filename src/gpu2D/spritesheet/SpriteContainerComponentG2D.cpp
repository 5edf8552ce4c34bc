/*
 * Looks up frames as textures: `getTexture` turns an index and a direction into a raw index, and
 * `getRawTexture` fetches that frame, building the list first if there is none.
 */
#include "gpu2D/spritesheet/SpriteContainerComponentG2D.h"

namespace dve {

void SpriteContainerComponentG2D::describe(ClassBuilder<SpriteContainerComponentG2D>& type)
{
    type.named("com.dorvik.gpu2D.spritesheet.SpriteContainerComponentG2D")
        .extends<SpriteContainerComponent>()
        .method("getTexture", &SpriteContainerComponentG2D::getTexture, {0});
}

Texture* SpriteContainerComponentG2D::getTexture(int index, double direction)
{
    const auto rawIndex = rawIndexOf(index, direction);
    return rawIndex ? getRawTexture(*rawIndex) : nullptr;
}

Texture* SpriteContainerComponentG2D::getRawTexture(int index)
{
    if (!frames)
        buildFrames();
    // Null also for a frame that is not a texture.
    return dynamic_cast<Texture*>(frameAt(index));
}

} // namespace dve
