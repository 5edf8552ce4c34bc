#pragma once

#include "platform/gpu/texture/Texture.h"
#include "rendering2D/spritesheet/ISpriteSheet.h"

namespace dve {

/// A sheet whose frames are textures.
class ISpriteSheetG2D : public virtual ISpriteSheet {
    DVE_INTERFACE(ISpriteSheetG2D, "com.dorvik.gpu2D.spritesheet.ISpriteSheetG2D")

public:
    /// Chosen as by `getFrame`.
    virtual Texture* getTexture(int index, double direction = 0) = 0;
};

} // namespace dve
