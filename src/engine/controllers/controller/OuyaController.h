#pragma once

#include "engine/controllers/controller/GameController.h"

namespace dve {

/// The layout of an Ouya pad, under either of the two sets of ids that systems give it.
class OuyaController final : public GameController {
    DVE_CLASS(OuyaController)

public:
    explicit OuyaController(Ref<GameInputDevice> device) : GameController(std::move(device))
    {
        bindControls();
    }

    void reset() override { resetControls({o, u, y, a, start}); }

    Ref<ButtonControl> o, u, y, a;
    Ref<ButtonControl> start;

protected:
    void bindControls() override;
};

} // namespace dve
