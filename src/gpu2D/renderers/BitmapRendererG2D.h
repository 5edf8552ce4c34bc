#pragma once

#include "rendering2D/renderers/BitmapRenderer.h"

namespace dve {

/// Shows a bitmap as a GPU image. It has no display object, and runs no modifiers.
class BitmapRendererG2D : public BitmapRenderer {
    DVE_CLASS(BitmapRendererG2D)

public:
    /// Null empties the image.
    void setBitmapData(Ref<BitmapData> data) override;
    void setSmoothing(bool smoothing) override;

protected:
    void onAdd() override;
    bool createG2DObject() override;

    /// A new view of the texture to show, or null. It is asked for when there is no image yet, and after
    /// `_imageDataDirty` has been raised.
    virtual Ref<Texture> acquireTexture();
    /// A hook for subclasses, which this class does not call.
    virtual Ref<Texture> modifyTexture(Ref<Texture> texture) { return texture; }
};

} // namespace dve
