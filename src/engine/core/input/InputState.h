#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

/// The live state of one key, mouse button or touch slot.
class InputState final : public Object {
    DVE_CLASS(InputState)

public:
    /// A pooled record; `dispose` resets it and gives it back.
    static Ref<InputState> getInstance(int keyCode);
    void dispose();

    /// Cancels the platform's events of this code, and keeps them from later listeners on the stage.
    bool preventDefaultBehaviour = false;
    /// Whether the key is down.
    bool value = false;
    int keyCode = -1;
    /// Where the button last changed, or where the slot's touch was last seen.
    double stageX = notANumber;
    double stageY = notANumber;
    double pressure = notANumber;
    /// Taps or clicks in quick succession.
    int touchCount = 0;
    /// The `TouchPhase` of the slot's last update.
    Name phase;
    /// The touch that last began in the slot.
    int id = -1;
};

} // namespace dve
