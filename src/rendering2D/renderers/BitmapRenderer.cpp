/*
 * Turns a given bitmap into what the sprite shows, running the modifiers over a copy and keeping
 * the original for the next run. Both a new bitmap and a new modifier list go through
 * showOriginal, which starts from the original, so that filters never pile up. The matrix itself
 * is left to the transform update, which is requested through the dirty flag.
 */
#include "rendering2D/renderers/BitmapRenderer.h"

#include "platform/display/Sprite.h"

namespace dve {

void BitmapRenderer::describe(ClassBuilder<BitmapRenderer>& type)
{
    using Self = BitmapRenderer;
    type.named("com.dorvik.rendering2D.BitmapRenderer")
        .extends<DisplayObjectRendererG2D>()
        .implements<ICopyPixelsRenderer, IBitmapRenderer>()
        .property("modifiers", &Self::modifiers, &Self::setModifiers)
        .editorIgnore()
        .property("smoothing", &Self::smoothing, &Self::setSmoothing)
        .editorIgnore()
        .property("bitmapData", &Self::bitmapData, &Self::setBitmapData)
        .editorIgnore();
}

void BitmapRenderer::setModifiers(ModifierList modifiers)
{
    _modifiers = std::move(modifiers);
    if (bitmapData())
        showOriginal();
}

void BitmapRenderer::setSmoothing(bool smoothing)
{
    _smoothing = smoothing;
    bitmap->setSmoothing(smoothing);
}

void BitmapRenderer::setBitmapData(Ref<BitmapData> data)
{
    // The comparison is with the bitmap shown, so with modifiers the same source given again is
    // filtered again. Null while nothing is shown ends here, before a sprite is made.
    if (data == bitmapData())
        return;
    originalBitmapData = std::move(data);
    showOriginal();
    if (!_displayObject)
        createSprite();
    // A subclass may just have swapped `bitmap` for a new object, as Scale9SpriteRenderer does, so
    // both settings are handed over again.
    bitmap->setSmoothing(_smoothing);
    bitmap->setBlendMode(_blendMode);
    _imageDataDirty = true;
}

void BitmapRenderer::showOriginal()
{
    _transformDirty = true;
    if (_modifiers.empty() || !originalBitmapData)
        return bitmap->setBitmapData(originalBitmapData);
    bitmap->setBitmapData(modify(originalBitmapData->clone()));
    dataModified();
}

void BitmapRenderer::createSprite()
{
    const auto sprite = makeRef<Sprite>();
    sprite->addChild(bitmap);
    sprite->mouseEnabled = _mouseEnabled;
    // It would show at the origin until the first transform places it.
    sprite->setVisible(false);
    // Stored directly, since setDisplayObject throws in this class; joining the scene is left to
    // the layer check in updateProperties.
    _displayObject = sprite;
}

void BitmapRenderer::setMouseEnabled(bool enabled)
{
    DisplayObjectRendererG2D::setMouseEnabled(enabled);
    if (const auto sprite = _displayObject.as<InteractiveObject>())
        sprite->mouseEnabled = enabled;
}

void BitmapRenderer::setBlendMode(Name mode)
{
    DisplayObjectRendererG2D::setBlendMode(mode);
    // Passes on the stored mode and not the argument, which may be in capitals or have been
    // refused.
    bitmap->setBlendMode(_blendMode);
}

void BitmapRenderer::setDisplayObject(Ref<DisplayObject>)
{
    throw Error("Cannot set displayObject in BitmapRenderer; it is always a Sprite containing a Bitmap.");
}

bool BitmapRenderer::pointOccupied(Point worldPoint, const ObjectType* mask)
{
    if (!bitmapData() || !_scene || gpuObject || !_displayObject)
        return DisplayObjectRendererG2D::pointOccupied(worldPoint, mask);
    return bitmapData()->hitTest(transformWorldToObject(worldPoint));
}

} // namespace dve
