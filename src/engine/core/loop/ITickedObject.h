#pragma once

#include "foundation/Object.h"

namespace dve {

/// Something that the loop calls at the fixed tick.
class ITickedObject {
    DVE_INTERFACE(ITickedObject, "com.dorvik.engine.core.ITickedObject")

public:
    /// `deltaTime` is always one tick in seconds, whatever the time scale.
    virtual void onTick(double deltaTime) = 0;
    /// Whether the ticks go on while the game is paused.
    virtual bool ignoreTimeScale() const = 0;
    virtual void setIgnoreTimeScale(bool ignore) = 0;
};

} // namespace dve
