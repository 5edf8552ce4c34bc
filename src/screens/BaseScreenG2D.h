#pragma once

#include "platform/gpu/tree/GpuContainer.h"
#include "screens/IScreen.h"

namespace dve {

/// An empty screen in the GPU kit's tree, to derive from.
class BaseScreenG2D : public GpuContainer, public IScreen {
    DVE_CLASS(BaseScreenG2D)

public:
    void onShow() override {}
    void onHide() override {}
    void onFrame(double /*deltaTime*/) override {}
    void onTick(double /*deltaTime*/) override {}
};

} // namespace dve
