#pragma once

#include "foundation/Object.h"

namespace dve {

/// One page of the application. The current screen gets every tick and frame, also while the game is paused.
class IScreen {
    DVE_INTERFACE(IScreen, "com.dorvik.screens.IScreen")

public:
    virtual void onShow() = 0;
    virtual void onHide() = 0;
    virtual void onFrame(double deltaTime) = 0;
    virtual void onTick(double deltaTime) = 0;
};

} // namespace dve
