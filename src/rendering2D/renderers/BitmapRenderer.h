#pragma once

#include "gpu2D/renderers/DisplayObjectRendererG2D.h"
#include "rendering2D/Modifier.h"
#include "rendering2D/renderers/IBitmapRenderer.h"
#include "rendering2D/renderers/ICopyPixelsRenderer.h"

namespace dve {

/// Shows a bitmap on the display list. Its display object, made with the first bitmap, is a sprite around
/// `bitmap`.
class BitmapRenderer : public DisplayObjectRendererG2D, public ICopyPixelsRenderer, public IBitmapRenderer {
    DVE_CLASS(BitmapRenderer)

public:
    const ModifierList& modifiers() const { return _modifiers; }
    /// They run over a copy, so the bitmap that was given stays as it is.
    void setModifiers(ModifierList modifiers);
    bool smoothing() const { return _smoothing; }
    virtual void setSmoothing(bool smoothing);
    /// What is shown: with modifiers, the filtered copy.
    BitmapData* bitmapData() const final { return bitmap->bitmapData().get(); }
    void setBitmapData(Ref<BitmapData> data) override;

    void setMouseEnabled(bool enabled) override;
    void setBlendMode(Name mode) override;
    /// Always throws.
    void setDisplayObject(Ref<DisplayObject> object) override;

    bool isPixelPathActive(const Matrix& matrix) const override { return isPlainCopy(*this, matrix); }
    void drawPixels(const Matrix& matrix, BitmapData& target) const override
    {
        copyPixels(bitmapData(), matrix, target);
    }
    /// On the display list only a fully transparent pixel misses.
    bool pointOccupied(Point worldPoint, const ObjectType* mask = nullptr) override;

protected:
    virtual Ref<BitmapData> modify(Ref<BitmapData> data)
    {
        return applyModifiers(_modifiers, std::move(data));
    }
    /// The modifiers have run over a new bitmap.
    virtual void dataModified() {}

    Ref<Bitmap> bitmap = makeRef<Bitmap>(nullptr, PixelSnapping::Auto, true);
    /// As it was given, before the modifiers.
    Ref<BitmapData> originalBitmapData;
    ModifierList _modifiers;
    bool _smoothing = true;
    /// Raised by a new source image; whoever derives a picture from that clears it.
    bool _imageDataDirty = false;

private:
    void showOriginal();
    void createSprite();
};

} // namespace dve
