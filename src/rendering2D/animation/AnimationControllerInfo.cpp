/*
 * Tells an animation's length and translates its steps into frames of the sprite sheet.
 * AnimationController takes a step below frameCount and passes it to getFrameByIndex to learn
 * which frame to show.
 */
#include "rendering2D/animation/AnimationControllerInfo.h"

namespace dve {

void AnimationControllerInfo::describe(ClassBuilder<AnimationControllerInfo>& type)
{
    using Self = AnimationControllerInfo;
    type.named("com.dorvik.rendering2D.AnimationControllerInfo")
        .field("completeEvent", &Self::completeEvent)
        .field("loop", &Self::loop)
        .field("maxFrameDelay", &Self::maxFrameDelay)
        .field("frameRate", &Self::frameRate)
        .field("priority", &Self::priority)
        .field("spriteSheet", &Self::spriteSheet)
        .editorData("referenceType", "componentReference")
        .field("startEvent", &Self::startEvent)
        .field("customFrames", &Self::customFrames)
        .field("customFrameList", &Self::customFrameList)
        .property("frameCount", &Self::frameCount)
        .method("getFrameByIndex", &Self::getFrameByIndex);
}

int AnimationControllerInfo::getFrameByIndex(int step) const
{
    // Without custom frames, step and sheet frame are the same number.
    if (!customFrames)
        return step;
    // With a list of 4, 5, 6, step 1 shows frame 5. Without a sheet or a list, or for a negative
    // step, it is frame 0.
    return spriteSheet && customFrameList && step >= 0 ? customFrameList->at(step).toInt32() : 0;
}

int AnimationControllerInfo::frameCount() const
{
    if (customFrameList)
        return static_cast<int>(customFrameList->length());
    return spriteSheet ? spriteSheet->frameCount() : 0;
}

} // namespace dve
