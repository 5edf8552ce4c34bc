#pragma once

#include "platform/display/Sprite.h"
#include "rendering2D/scene/SceneLayer.h"

namespace dve {

/// A layer of a display-list scene, whose children are the display objects of its renderers.
class DisplayObjectSceneLayer : public Sprite, public SceneLayer {
    DVE_CLASS(DisplayObjectSceneLayer)

public:
    DisplayObjectSceneLayer() { mouseEnabled = false; }

private:
    void addChildOf(DisplayObjectRenderer& renderer) override { addChild(renderer.displayObject()); }
    void removeChildOf(DisplayObjectRenderer& renderer) override { removeChild(renderer.displayObject()); }
    void moveChildOf(DisplayObjectRenderer& renderer, int index) override;
};

} // namespace dve
