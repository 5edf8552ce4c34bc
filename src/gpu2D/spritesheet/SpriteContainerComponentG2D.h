#pragma once

#include "platform/gpu/texture/Texture.h"
#include "rendering2D/spritesheet/SpriteContainerComponent.h"

namespace dve {

/// Adds the lookup of a frame for lists that hold textures.
class SpriteContainerComponentG2D : public SpriteContainerComponent {
    DVE_CLASS(SpriteContainerComponentG2D)

public:
    virtual Texture* getTexture(int index, double direction = 0);

protected:
    Texture* getRawTexture(int index);
};

} // namespace dve
