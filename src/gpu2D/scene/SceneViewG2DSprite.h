#pragma once

#include "platform/display/Sprite.h"

namespace dve {

/// What stands for a GPU view on the display list; it shows nothing itself.
class SceneViewG2DSprite : public Sprite {
    DVE_CLASS(SceneViewG2DSprite)
};

} // namespace dve
