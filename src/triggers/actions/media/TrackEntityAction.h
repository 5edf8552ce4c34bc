#pragma once

#include "rendering2D/scene/BaseScene.h"
#include "triggers/actions/BaseAction.h"

namespace dve {

/// Makes a renderer's scene follow that renderer, until the action is stopped.
class TrackEntityAction : public BaseAction {
    DVE_CLASS(TrackEntityAction)

public:
    Value execute() override;
    void stop() override;
    void destroy() override;

    /// The renderer found at the last run.
    DisplayObjectRenderer* trackingRenderer() const { return _trackingRenderer.get(); }

    Ref<PropertyReference> trackingRendererReference;
    bool trackByOffset = true;

private:
    void endTracking();

    Weak<DisplayObjectRenderer> _trackingRenderer;
    Weak<BaseScene> _scene;
};

} // namespace dve
