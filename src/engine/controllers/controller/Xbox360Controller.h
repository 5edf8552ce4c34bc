#pragma once

#include "engine/controllers/controller/GameController.h"

namespace dve {

/// The layout of an Xbox 360 pad, under any of the three sets of ids that systems give it.
class Xbox360Controller final : public GameController {
    DVE_CLASS(Xbox360Controller)

public:
    explicit Xbox360Controller(Ref<GameInputDevice> device) : GameController(std::move(device))
    {
        bindControls();
    }

    void reset() override { resetControls({a, b, x, y, back, start}); }

    Ref<ButtonControl> a, b, x, y;
    Ref<ButtonControl> back, start;

protected:
    void bindControls() override;

private:
    void bindWithDPadOnAxes();
    void bindWithTriggersOnAxes();
    void bindWithButtonsOnly();
    void bindFace(int aId, int bId, int xId, int yId);
};

} // namespace dve
