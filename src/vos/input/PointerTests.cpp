/*
 * Tests whether a point lies on one of an entity's 2D spatials and, for the pointer, whether
 * something is drawn in front of it there. Pointer positions are first converted for a GPU scene,
 * while touch positions are used as they come.
 */
#include "vos/input/PointerTests.h"

#include "engine/entity/ComponentLookup.h"
#include "foundation/Scope.h"
#include "gpu2D/scene/ISceneG2D.h"
#include "rendering2D/renderers/DisplayObjectRenderer.h"
#include "rendering2D/spatial/ISpatialObject2D.h"

namespace dve {

namespace {

/// Greater is in front.
struct DrawOrder {
    int scene;
    int layer;
    int z;

    // Compares in the order of declaration, so {1, 0, 0} is in front of {0, 9, 9}. Reordering the
    // members would change what counts as frontmost.
    auto operator<=>(const DrawOrder&) const = default;
};

IScene2D* sceneOf(const ISpatialObject2D& spatial)
{
    const DisplayObjectRenderer* renderer = spatial.spriteForPointChecks();
    return renderer ? renderer->scene() : nullptr;
}

/// None, which is behind everything, for an object that no scene shows.
std::optional<DrawOrder> drawOrderOf(const ISpatialObject2D& spatial)
{
    IScene2D* scene = sceneOf(spatial);
    if (!scene)
        return std::nullopt;
    const IUITarget* view = scene->sceneView();
    const DisplayObjectRenderer& renderer = *spatial.spriteForPointChecks();
    return DrawOrder{view ? view->getDisplayObjectIndex(scene->sceneContainer()) : 0, renderer.layerIndex(),
                     renderer.zIndex()};
}

Point onScreenOf(const ISpatialObject2D& spatial, Point pointer)
{
    // The cast gives null for a null scene too, so a spatial without a scene gets the pointer
    // unconverted.
    auto* gpuScene = dynamic_cast<ISceneG2D*>(sceneOf(spatial));
    return gpuScene ? gpuScene->transformScreenToG2DWorld(pointer) : pointer;
}

bool coversScreenPoint(ISpatialObject2D& spatial, Point point)
{
    return spatial.pointOccupied(point, nullptr, sceneOf(spatial), true);
}

} // namespace

bool isUnderTouch(const IEntity& entity, Point touch)
{
    const auto covers = [touch](ISpatialObject2D& spatial) { return coversScreenPoint(spatial, touch); };
    return findComponent<ISpatialObject2D>(entity, covers) != nullptr;
}

bool isFrontmostUnderPointer(const IEntity& entity, Point pointer, SpatialList& scratch)
{
    const auto hit = findComponent<ISpatialObject2D>(entity, [pointer](ISpatialObject2D& spatial) {
        return coversScreenPoint(spatial, onScreenOf(spatial, pointer));
    });
    if (!hit)
        return false;
    const auto order = drawOrderOf(*hit);
    const auto* first = entity.lookupComponentByType<ISpatialObject2D>();
    ISpatialManager2D* manager = first ? first->spatialManager() : nullptr;
    // Without a draw order or a manager there is nothing to compare, so the hit alone decides.
    // Having an order also proves that the hit has a scene, which is dereferenced below.
    if (!order || !manager)
        return true;

    const ScopeExit release([&] { scratch.clear(); });
    manager->getObjectsUnderPoint(sceneOf(*hit)->transformScreenToWorld(onScreenOf(*hit, pointer)), &scratch);
    // Strictly greater, so neither the hit itself nor an object of equal order hides it.
    return std::ranges::none_of(scratch, [&](const auto& other) { return drawOrderOf(*other) > order; });
}

} // namespace dve
