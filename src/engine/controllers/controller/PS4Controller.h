#pragma once

#include "engine/controllers/controller/GameController.h"

namespace dve {

/// The layout of a PlayStation 4 pad. It knows one set of ids, and binds nothing on a device with another.
class PS4Controller final : public GameController {
    DVE_CLASS(PS4Controller)

public:
    explicit PS4Controller(Ref<GameInputDevice> device) : GameController(std::move(device))
    {
        bindControls();
    }

    void reset() override { resetControls({triangle, square, circle, cross, share, options, ps}); }

    Ref<ButtonControl> triangle, square, circle, cross;
    Ref<ButtonControl> share, options, ps;

protected:
    void bindControls() override;
};

} // namespace dve
