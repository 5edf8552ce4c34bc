#pragma once

#include "animation/Animator.h"

namespace dve {

/// An animator whose value's whole part runs over frames: counted from 1 here, and from 0 in the value.
class FrameAnimator : public Animator {
    DVE_CLASS(FrameAnimator)

public:
    int startFrame() const { return _startFrame; }
    void setStartFrame(int frame);
    int endFrame() const { return _endFrame; }
    void setEndFrame(int frame);

private:
    int _startFrame = 0;
    int _endFrame = 0;
};

} // namespace dve
