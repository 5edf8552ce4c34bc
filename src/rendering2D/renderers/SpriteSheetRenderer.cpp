/*
 * Fetches the current frame from the sheet and hands it to the bitmap renderer: when added, on
 * reset, in each frame, and when the display object is asked for before it exists. Fetching also
 * moves pivot and size, so it comes before the base class's frame step.
 */
#include "rendering2D/renderers/SpriteSheetRenderer.h"

namespace dve {

void SpriteSheetRenderer::describe(ClassBuilder<SpriteSheetRenderer>& type)
{
    describeSheetFrames(type.named("com.dorvik.rendering2D.SpriteSheetRenderer").extends<BitmapRenderer>());
}

void SpriteSheetRenderer::setRegistrationPoint(Point pivot)
{
    BitmapRenderer::setRegistrationPoint(pivot);
    passPivotToSheet();
}

DisplayObject* SpriteSheetRenderer::displayObject()
{
    if (!_displayObject)
        setBitmapData(getCurrentFrame());
    return BitmapRenderer::displayObject();
}

void SpriteSheetRenderer::onFrame(double deltaTime)
{
    // Without a frame the base class's step is left out too, and the bitmap set last stays.
    if (auto frame = getCurrentFrame()) {
        setBitmapData(std::move(frame));
        BitmapRenderer::onFrame(deltaTime);
    }
}

void SpriteSheetRenderer::onAdd()
{
    BitmapRenderer::onAdd();
    setBitmapData(getCurrentFrame());
}

void SpriteSheetRenderer::onReset()
{
    BitmapRenderer::onReset();
    // Comes first, because the frame is taken from the sheet found here.
    refreshSheet();
    setBitmapData(getCurrentFrame());
}

Ref<BitmapData> SpriteSheetRenderer::modify(Ref<BitmapData> data)
{
    return applyModifiers(_modifiers, std::move(data), spriteIndex(),
                          spriteSheet() ? spriteSheet()->frameCount() : 1);
}

Ref<BitmapData> SpriteSheetRenderer::getCurrentFrame()
{
    if (!spriteSheet() || !spriteSheet()->isLoaded())
        return nullptr;
    Ref<BitmapData> frame = spriteSheet()->getFrame(spriteIndex(), direction());
    if (frame)
        followFrame(frame->rect().size());
    return frame;
}

} // namespace dve
