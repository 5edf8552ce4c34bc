#pragma once

#include "platform/display/Sprite.h"
#include "screens/IScreen.h"

namespace dve {

/// An empty screen on the display list, to derive from.
class BaseScreen : public Sprite, public IScreen {
    DVE_CLASS(BaseScreen)

public:
    void onShow() override {}
    void onHide() override {}
    void onFrame(double /*deltaTime*/) override {}
    void onTick(double /*deltaTime*/) override {}
};

} // namespace dve
