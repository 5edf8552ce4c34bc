/*
 * Draws a manager's physics world into a scene, anew in each frame while enabled. The drawer is
 * made in onAdd, and only if there is a scene with known view bounds; without it onFrame does
 * nothing.
 */
#include "physics/VeskDebugRenderer.h"

#include "engine/DVE.h"
#include "engine/debug/Logger.h"

namespace dve {

void VeskDebugRenderer::describe(ClassBuilder<VeskDebugRenderer>& type)
{
    type.named("com.dorvik.vesk.VeskDebugRenderer")
        .extends<DisplayObjectRenderer>()
        .field("spatialManager", &VeskDebugRenderer::spatialManager)
        .property("enabled", &VeskDebugRenderer::enabled, &VeskDebugRenderer::setEnabled);
}

void VeskDebugRenderer::setEnabled(bool enabled)
{
    _enabled = enabled;
    // Once disabled, onFrame no longer clears, so the last picture would stay on show.
    if (!enabled && _drawer)
        _drawer->clear();
}

void VeskDebugRenderer::onAdd()
{
    if (!scene()) {
        Logger::warn(this, "onAdd", "Debug renderer scene is not set!");
        setScene(dynamic_cast<IScene2D*>(DVE::lookupComponentByType("Scene", classOf<IScene2D>())));
    }
    DisplayObjectRenderer::onAdd();
    if (const auto view = scene() ? scene()->sceneViewBounds() : std::nullopt) {
        _drawer = makeRef<WorldDrawer>(view->size());
        setDisplayObject(&_drawer->display());
    }
}

void VeskDebugRenderer::onRemove()
{
    DisplayObjectRenderer::onRemove();
    // The display belongs to the drawer, so it is detached before the drawer goes.
    setDisplayObject(nullptr);
    _drawer = nullptr;
}

void VeskDebugRenderer::onFrame(double)
{
    if (!_enabled || !_drawer || !spatialManager || !spatialManager->space())
        return;
    _drawer->clear();
    // With a scale of 50, a body at 2 units is drawn at 100 pixels.
    _drawer->transform = Matrix().scale(spatialManager->scale(), spatialManager->scale());
    _drawer->draw(*spatialManager->space());
    _drawer->flush();
}

} // namespace dve
