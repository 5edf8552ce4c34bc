/*
 * Links a spatial component to the renderer that shows it: one function picks the renderer, and
 * the others take bounds and point tests from it or supply the plain box to use instead.
 */
#include "rendering2D/spatial/PointChecks.h"

namespace dve {

DisplayObjectRenderer* findRendererFollowing(const IEntityComponent& spatial)
{
    const IEntity* entity = spatial.owner();
    auto* renderer = entity ? entity->lookupComponentByType<DisplayObjectRenderer>() : nullptr;
    if (!renderer || !renderer->positionProperty)
        return renderer;
    const std::string& path = renderer->positionProperty->property().str();
    // For a spatial named Body the path @Body.position is cut at the first dot to @Body and
    // matches, while a path without a dot is compared whole. An empty path counts as following.
    return path.empty() || path.substr(0, path.find('.')) == "@" + spatial.name().str() ? renderer : nullptr;
}

Rectangle boxAround(Point position, Point size)
{
    // Position (100, 50) and size (20, 10) give the corner (90, 45).
    return {position.x - size.x / 2, position.y - size.y / 2, size.x, size.y};
}

std::optional<Rectangle> extentsOf(DisplayObjectRenderer* renderer, const Rectangle& box)
{
    return renderer && renderer->displayObject() ? renderer->sceneBounds() : box;
}

std::pair<Point, IScene2D*> pointInWorld(Point point, IScene2D* scene, const DisplayObjectRenderer* renderer,
                                         bool convertFromScreen)
{
    if (!scene && renderer)
        scene = renderer->scene();
    if (scene && convertFromScreen)
        point = scene->transformScreenToWorld(point);
    return {point, scene};
}

bool rendererOccupies(DisplayObjectRenderer& renderer, Point point, const ObjectType* mask, IScene2D* scene,
                      bool convertFromScreen)
{
    return renderer.pointOccupied(pointInWorld(point, scene, &renderer, convertFromScreen).first, mask);
}

} // namespace dve
