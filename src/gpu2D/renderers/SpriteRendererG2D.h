#pragma once

#include "gpu2D/renderers/BitmapRendererG2D.h"
#include "rendering2D/renderers/ImageFileSource.h"

namespace dve {

/// Shows an image file as a GPU image, without smoothing unless told otherwise.
class SpriteRendererG2D : public BitmapRendererG2D, public ImageFileSource {
    DVE_CLASS(SpriteRendererG2D)

public:
    SpriteRendererG2D();

protected:
    void onAdd() override;
    void onRemove() override;

    /// That of the file, or without one that of a bitmap given directly.
    Ref<Texture> acquireTexture() override;
    void onImageLoaded() override;
    void onFileNameCleared() override;
};

} // namespace dve
