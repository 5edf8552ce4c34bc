/*
 * Keeps a layer's display children in the order that its renderers are given.
 */
#include "rendering2D/displayScene/DisplayObjectSceneLayer.h"

namespace dve {

void DisplayObjectSceneLayer::describe(ClassBuilder<DisplayObjectSceneLayer>& type)
{
    describeLayer(type.named("com.dorvik.rendering2D.DisplayObjectSceneLayer").extends<Sprite>());
}

void DisplayObjectSceneLayer::moveChildOf(DisplayObjectRenderer& renderer, int index)
{
    // A child that is already in its place is left alone.
    if (DisplayObject* child = renderer.displayObject(); child != getChildAt(index))
        setChildIndex(child, index);
}

} // namespace dve
