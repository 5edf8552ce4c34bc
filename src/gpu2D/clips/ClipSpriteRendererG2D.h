#pragma once

#include "rendering2D/clips/ClipSpriteRenderer.h"

namespace dve {

/// Shows a clip as a GPU image. Renderers of one file, symbol, size and scale share a texture, and only the
/// first of them rasterises it; the others have no `bitmapData`.
class ClipSpriteRendererG2D : public ClipSpriteRenderer {
    DVE_CLASS(ClipSpriteRendererG2D)

public:
    /// It shows only where the cache has no texture for the clip yet.
    void setBitmapData(Ref<BitmapData> data) override;
    void setSmoothing(bool smoothing) override;
    bool pointOccupied(Point worldPoint, const ObjectType* mask = nullptr) override;

protected:
    void paintClipToBitmap() override;
    bool createG2DObject() override;

    /// Empty while there is no clip, and for a file without a name.
    std::string getTextureCacheKey() const;
    /// A hook for subclasses, which this class does not call.
    virtual Ref<Texture> modifyTexture(Ref<Texture> texture) { return texture; }

private:
    void keepBitmap(Ref<BitmapData> data);
    Ref<Texture> acquireTexture();

    bool _building = false;
};

} // namespace dve
