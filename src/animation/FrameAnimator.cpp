#include "animation/FrameAnimator.h"

namespace dve {

void FrameAnimator::describe(ClassBuilder<FrameAnimator>& type)
{
    type.named("com.dorvik.animation.FrameAnimator")
        .extends<Animator>()
        .property("startFrame", &FrameAnimator::startFrame, &FrameAnimator::setStartFrame)
        .property("endFrame", &FrameAnimator::endFrame, &FrameAnimator::setEndFrame);
}

void FrameAnimator::setStartFrame(int frame)
{
    _startFrame = frame;
    startValue = frame - 1.0;
}

void FrameAnimator::setEndFrame(int frame)
{
    _endFrame = frame;
    // Just short of the frame after the last, so that the last has its full share of the time.
    targetValue = frame - 0.0001;
}

} // namespace dve
