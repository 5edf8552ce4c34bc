#include "rendering2D/spatial/PointChecks.h"

namespace dve {

DisplayObjectRenderer* findRendererFollowing(const IEntityComponent& spatial)
{
    const IEntity* entity = spatial.owner();
    auto* renderer = entity ? entity->lookupComponentByType<DisplayObjectRenderer>() : nullptr;
    if (!renderer || !renderer->positionProperty)
        return renderer;
    const std::string& path = renderer->positionProperty->property().str();
    return path.empty() || path.substr(0, path.find('.')) == "@" + spatial.name().str() ? renderer : nullptr;
}

bool rendererOccupies(DisplayObjectRenderer& renderer, Point point, const ObjectType* mask, IScene2D* scene,
                      bool convertFromScreen)
{
    if (!scene)
        scene = renderer.scene();
    if (scene && convertFromScreen)
        point = scene->transformScreenToWorld(point);
    return renderer.pointOccupied(point, mask);
}

} // namespace dve
