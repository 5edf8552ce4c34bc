#pragma once

#include "rendering2D/renderers/DisplayObjectRenderer.h"

// How spatial components of every kind hand their point tests to a renderer.

namespace dve {

/// The first renderer of the spatial's entity, unless that takes its position from somewhere else.
DisplayObjectRenderer* findRendererFollowing(const IEntityComponent& spatial);

/// Asks the renderer about a point of the world, or of the screen that the scene, or else its own, is shown
/// on.
bool rendererOccupies(DisplayObjectRenderer& renderer, Point point, const ObjectType* mask, IScene2D* scene,
                      bool convertFromScreen);

} // namespace dve
