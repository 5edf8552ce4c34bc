/*
 * Runs one GPU tree from its start to its disposal. Starting posts the creation of the root to the
 * stage, and drawing and touches both pass through the mapping between the main stage and the
 * kit's own. The started, context and disposed flags guard the steps, since listeners may call
 * back into the kit during an event.
 */
#include "platform/gpu/GpuKit.h"

#include "platform/gpu/GpuSystem.h"
#include "platform/input/TouchSource.h"
#include "platform/stage/FrameRateMonitor.h"
#include "platform/stage/Stage.h"

namespace dve {

void GpuKit::describe(ClassBuilder<GpuKit>& type)
{
    type.named("GpuKit")
        .extends<EventDispatcher>()
        .property("isStarted", &GpuKit::isStarted)
        .field("showStats", &GpuKit::showStats);
}

GpuKit::GpuKit(Rectangle viewport, int surfaceIndex)
    : viewport(viewport), stageSize(viewport.size()), _surfaceIndex(surfaceIndex)
{
    GpuSystem::instance().add(*this);
    GpuSystem::instance().contextRestored.add({this, &GpuKit::onContextRestored});
    TouchSource::instance().touched.add({this, &GpuKit::onTouched});
}

void GpuKit::start()
{
    _isStarted = !_isDisposed;
    // Several starts before the posted call runs are harmless, as createRoot returns once a
    // context exists.
    if (!_hasContext)
        Stage::instance().post({this, &GpuKit::createRoot});
}

void GpuKit::dispose()
{
    _isDisposed = true;
    _isStarted = _hasContext = false;
    _root = nullptr;
    _stage->removeChildren();
    GpuSystem::instance().remove(*this);
}

void GpuKit::draw(QuadBatch& batch, const Matrix& projection)
{
    const DrawState state{toMainStage().then(projection)};
    _stage->draw(batch, state);
    // The monitor stands in front of this panel with the same figures: one box of them is enough.
    if (!showStats || FrameRateMonitor::isShown())
        return _statistics.reset();
    if (!_statistics)
        _statistics.emplace();
    // The runs are counted before the box is drawn, so it adds nothing to its own figure.
    _statistics->countFrame(static_cast<int>(batch.runs().size()));
    _statistics->image().draw(batch, state);
}

Matrix GpuKit::toMainStage() const
{
    // With a viewport 800 wide at x 100 and a stage 400 wide, the scale is 2 and stage x 50 lands
    // at 200.
    return {viewport.width / stageSize.x, 0, 0, viewport.height / stageSize.y, viewport.x, viewport.y};
}

void GpuKit::createRoot()
{
    if (_hasContext || _isDisposed)
        return;
    // Set before the event, so that listeners already find the context present.
    _hasContext = true;
    dispatchEventWith(CONTEXT_CREATED);
    // A listener may have disposed of the kit; going on would give it a root again.
    if (_isDisposed)
        return;
    _root = makeRef<GpuContainer>();
    _stage->addChildAt(_root, 0);
    dispatchEventWith(ROOT_CREATED);
}

void GpuKit::onContextRestored()
{
    if (_hasContext)
        dispatchEventWith(CONTEXT_CREATED);
}

void GpuKit::onTouched(std::span<const Touch> touches)
{
    if (!_isStarted)
        return;
    // The touches arrive read-only, so they are mapped in a copy.
    std::vector<Touch> mapped(touches.begin(), touches.end());
    for (Touch& touch : mapped) {
        const Point position = fromMainStage({touch.globalX, touch.globalY});
        touch.globalX = position.x;
        touch.globalY = position.y;
    }
    touched.dispatch(mapped);
}

} // namespace dve
