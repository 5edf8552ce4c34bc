#pragma once

#include "foundation/Object.h"

namespace dve {

/// Something that the loop calls once in every frame, after the ticks.
class IAnimatedObject {
    DVE_INTERFACE(IAnimatedObject, "com.dorvik.engine.core.IAnimatedObject")

public:
    /// `deltaTime` is in seconds: real ones for an object that ignores the time scale, else scaled ones.
    virtual void onFrame(double deltaTime) = 0;
    /// Whether the frames go on while the game is paused.
    virtual bool ignoreTimeScale() const = 0;
    virtual void setIgnoreTimeScale(bool ignore) = 0;
};

} // namespace dve
