#pragma once

#include "physics/VeskManagerComponent.h"
#include "platform/rigidbody/WorldDrawer.h"
#include "rendering2D/renderers/DisplayObjectRenderer.h"

namespace dve {

/// Shows the bodies and joints of a physics world in a scene. Its property references have no effect.
class VeskDebugRenderer : public DisplayObjectRenderer {
    DVE_CLASS(VeskDebugRenderer)

public:
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    void onFrame(double deltaTime) override;

    Weak<VeskManagerComponent> spatialManager;

protected:
    void onAdd() override;
    void onRemove() override;

private:
    bool _enabled = true;
    Ref<WorldDrawer> _drawer;
};

} // namespace dve
