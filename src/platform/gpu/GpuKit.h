#pragma once

#include "foundation/events/EventDispatcher.h"
#include "platform/gpu/StatisticsDisplay.h"
#include "platform/gpu/tree/GpuContainer.h"
#include "platform/input/Touch.h"

namespace dve {

/// One GPU display tree, shown on a surface under the display list for as long as its owner keeps it.
///
/// In the frame after its first start it dispatches `CONTEXT_CREATED` and then `ROOT_CREATED`, whether or not
/// anything is ever rasterised. `CONTEXT_CREATED` comes again whenever a lost context has been replaced.
class GpuKit final : public EventDispatcher {
    DVE_CLASS(GpuKit)

public:
    static inline const Name CONTEXT_CREATED{"contextCreated"};
    static inline const Name ROOT_CREATED{"rootCreated"};

    /// Becomes the current kit. Surfaces with a higher index lie in front.
    explicit GpuKit(Rectangle viewport, int surfaceIndex = 0);

    int surfaceIndex() const { return _surfaceIndex; }
    bool hasContext() const { return _hasContext; }
    /// The top of the tree.
    GpuContainer& stage() const { return *_stage; }
    /// The stage's first child; null until `ROOT_CREATED`.
    GpuContainer* root() const { return _root.get(); }

    void start();
    /// Suspends drawing and touches.
    void stop() { _isStarted = false; }
    bool isStarted() const { return _isStarted; }
    /// Gives up the surface, the context and the tree for good.
    void dispose();

    /// From the main stage's coordinates to those of this kit's stage.
    Point fromMainStage(Point point) const { return toMainStage().inverted().transformPoint(point); }

    /// Adds the tree's quads, given the way from the main stage to clip space.
    void draw(QuadBatch& batch, const Matrix& projection);

    /// The part of the main stage that the kit fills.
    Rectangle viewport;
    /// How many units of the kit's stage the viewport shows.
    Point stageSize;
    bool showStats = false;
    /// After every change of a touch, with all present touches in the order in which they began.
    Signal<std::span<const Touch>> touched;

private:
    Matrix toMainStage() const;
    void createRoot();
    void onContextRestored();
    void onTouched(std::span<const Touch> touches);

    int _surfaceIndex;
    Ref<GpuContainer> _stage = makeRef<GpuContainer>();
    Ref<GpuContainer> _root;
    std::optional<StatisticsDisplay> _statistics;
    bool _isStarted = false;
    bool _hasContext = false;
    bool _isDisposed = false;
};

} // namespace dve
