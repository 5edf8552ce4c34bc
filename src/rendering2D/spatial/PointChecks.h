#pragma once

#include "rendering2D/renderers/DisplayObjectRenderer.h"

#include <utility>

// How spatial components of every kind hand their extents and point tests to a renderer.

namespace dve {

/// The first renderer of the spatial's entity, unless that takes its position from somewhere else.
DisplayObjectRenderer* findRendererFollowing(const IEntityComponent& spatial);

/// The box of `size` centred on `position`: where a spatial stands that no renderer shows.
Rectangle boxAround(Point position, Point size);

/// The bounds of the renderer's display object in the scene once it has one, or else `box`.
std::optional<Rectangle> extentsOf(DisplayObjectRenderer* renderer, const Rectangle& box);

/// A point of a point test in world coordinates, and the scene that it was taken in: the one given, or else
/// the renderer's. Only a scene turns a point of its screen into the world; without one, the point stays.
std::pair<Point, IScene2D*> pointInWorld(Point point, IScene2D* scene, const DisplayObjectRenderer* renderer,
                                         bool convertFromScreen);

/// Asks the renderer about a point of the world, or of the screen that the scene, or else its own, is shown
/// on.
bool rendererOccupies(DisplayObjectRenderer& renderer, Point point, const ObjectType* mask, IScene2D* scene,
                      bool convertFromScreen);

} // namespace dve
