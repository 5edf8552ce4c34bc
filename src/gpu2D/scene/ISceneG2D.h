#pragma once

#include "rendering2D/scene/IScene2D.h"

namespace dve {

/// A scene that draws on the GPU kit's stage, which is its screen space.
class ISceneG2D : public virtual IScene2D {
    DVE_INTERFACE(ISceneG2D, "com.dorvik.gpu2D.ISceneG2D")

public:
    /// From the main stage's coordinates to those of the kit's stage.
    virtual Point transformScreenToG2DWorld(Point point) = 0;
};

} // namespace dve
