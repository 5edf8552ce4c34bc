#pragma once

#include "rendering2D/renderers/BitmapRenderer.h"
#include "rendering2D/renderers/ImageFileSource.h"

namespace dve {

/// Shows an image file on the display list. A compressed texture has no bitmap, and shows nothing.
class SpriteRenderer : public BitmapRenderer, public ImageFileSource {
    DVE_CLASS(SpriteRenderer)

public:
    SpriteRenderer() : ImageFileSource(static_cast<IEntityComponent&>(*this)) {}

protected:
    void onAdd() override;
    void onRemove() override;

    void onImageLoaded() override { setBitmapData(resource()->bitmapData()); }
    void onFileNameCleared() override { setBitmapData(nullptr); }
};

} // namespace dve
