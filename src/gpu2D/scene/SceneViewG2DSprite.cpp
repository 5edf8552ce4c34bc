/*
 * Registers the sprite's class under its public name, as an extension of `Sprite`.
 */
#include "gpu2D/scene/SceneViewG2DSprite.h"

namespace dve {

void SceneViewG2DSprite::describe(ClassBuilder<SceneViewG2DSprite>& type)
{
    type.named("com.dorvik.gpu2D.SceneViewG2DSprite").extends<Sprite>();
}

} // namespace dve
