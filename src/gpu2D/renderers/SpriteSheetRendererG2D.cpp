/*
 * Picks the sheet's frame for the current index and direction and puts its texture into the GPU
 * image. `onFrame` and `onReset` ask `getCurrentTexture` for the frame and keep it in
 * `currentTexture`, from which `createG2DObject` fills the image.
 */
#include "gpu2D/renderers/SpriteSheetRendererG2D.h"

namespace dve {

void SpriteSheetRendererG2D::describe(ClassBuilder<SpriteSheetRendererG2D>& type)
{
    describeSheetFrames(type.named("com.dorvik.gpu2D.SpriteSheetRendererG2D").extends<BitmapRendererG2D>());
}

void SpriteSheetRendererG2D::setSpriteSheet(Ref<ISpriteSheet> sheet)
{
    // The cast gives null for a sheet of another kind, and the base class then gets null as well.
    _textureSheet = sheet.as<ISpriteSheetG2D>();
    SheetFrameSource::setSpriteSheet(_textureSheet);
}

void SpriteSheetRendererG2D::setRegistrationPoint(Point pivot)
{
    BitmapRendererG2D::setRegistrationPoint(pivot);
    passPivotToSheet();
}

void SpriteSheetRendererG2D::onFrame(double deltaTime)
{
    // Rebuilds only when the frame's texture differs from the one shown. A null texture leaves
    // `currentTexture` alone.
    if (auto texture = getCurrentTexture(); texture && texture != currentTexture) {
        currentTexture = std::move(texture);
        buildG2DObject();
    }
    if (currentTexture)
        BitmapRendererG2D::onFrame(deltaTime);
}

void SpriteSheetRendererG2D::onRemove()
{
    BitmapRendererG2D::onRemove();
    currentTexture = nullptr;
}

void SpriteSheetRendererG2D::onReset()
{
    BitmapRendererG2D::onReset();
    refreshSheet();
    currentTexture = getCurrentTexture();
    buildG2DObject();
}

bool SpriteSheetRendererG2D::createG2DObject()
{
    // The texture shown so far is one of the sheet's frames, and not this renderer's to dispose.
    if (GpuImage* image = gpuImage(); image && currentTexture)
        image->texture = currentTexture;
    else if (currentTexture)
        showTexture(currentTexture);
    // Applied at every build, because the image may have only just been made.
    setSmoothing(_smoothing);
    return true;
}

Ref<Texture> SpriteSheetRendererG2D::getCurrentTexture()
{
    if (!_textureSheet || !_textureSheet->isLoaded())
        return nullptr;
    Ref<Texture> texture = modifyTexture(_textureSheet->getTexture(spriteIndex(), direction()));
    if (texture)
        followFrame(texture->size());
    return texture;
}

} // namespace dve
