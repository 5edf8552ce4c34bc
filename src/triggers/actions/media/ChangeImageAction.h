#pragma once

#include "rendering2D/renderers/DisplayObjectRenderer.h"
#include "triggers/actions/BaseAction.h"

namespace dve {

/// Gives a sprite renderer or a clip renderer another file. Renderers of other kinds are left alone.
class ChangeImageAction : public BaseAction {
    DVE_CLASS(ChangeImageAction)

public:
    Value execute() override;
    void destroy() override;

    Ref<PropertyReference> rendererComponentRef = makeRef<PropertyReference>();
    Text resourceFileName;
    /// For a clip renderer: the exported symbol to show.
    Text embeddedAssetName;

private:
    Weak<DisplayObjectRenderer> _renderer;
};

} // namespace dve
