#pragma once

#include "rendering2D/spritesheet/SpriteContainerComponent.h"

namespace dve {

/// One animation of an `AnimationController`: which frames of which sheet, and how they are played.
class AnimationControllerInfo final : public Object {
    DVE_CLASS(AnimationControllerInfo)

public:
    /// The sheet's frame for one step of the animation.
    int getFrameByIndex(int step) const;
    /// The length of `customFrameList` whenever there is one, else the sheet's count.
    int frameCount() const;

    /// Sent on the entity when another animation replaces this one.
    Text completeEvent;
    /// Without it the last frame is held.
    bool loop = true;
    /// The longest that one frame shows, in milliseconds.
    double maxFrameDelay = 1000;
    /// Frames to a second.
    double frameRate = 30;
    double priority = 0;
    Ref<SpriteContainerComponent> spriteSheet;
    Text startEvent;
    /// Whether the frames are those that `customFrameList` names.
    bool customFrames = false;
    Ref<Array> customFrameList;
};

} // namespace dve
