#pragma once

#include "engine/controllers/controller/GameController.h"

namespace dve {

/// The layout of a PlayStation 3 pad, under either of the two sets of ids that systems give it.
class PS3Controller final : public GameController {
    DVE_CLASS(PS3Controller)

public:
    explicit PS3Controller(Ref<GameInputDevice> device) : GameController(std::move(device))
    {
        bindControls();
    }

    void reset() override { resetControls({triangle, square, circle, cross, start, select, ps}); }

    Ref<ButtonControl> triangle, square, circle, cross;
    Ref<ButtonControl> start, select, ps;

protected:
    void bindControls() override;
};

} // namespace dve
