#pragma once

#include "platform/input/controllers/GameInputDevice.h"

union SDL_Event;

namespace dve {

/// How a pad that SDL knows is presented: under the name, and with the control ids, of one family of devices.
///
/// SDL gives every pad the same buttons and axes, whereas the engine tells layouts apart by name and ids.
struct PadProfile {
    /// `type` is an `SDL_GameControllerType`. Pads of any other make stand in for an Xbox 360 pad.
    static const PadProfile& of(int type, std::string_view name);

    Ref<GameInputDevice> makeDevice(Text id) const;
    /// Moves the control that one of SDL's button or axis events is about.
    void apply(const SDL_Event& event, GameInputDevice& device) const;

    std::string_view name;
    /// The ids in the order of SDL's buttons, and of its axes; empty where the family has no such control.
    std::vector<std::string> buttons;
    std::vector<std::string> axes;
    /// SDL's vertical axes grow downward.
    bool isUpPositive = false;
};

} // namespace dve
