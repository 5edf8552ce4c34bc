#pragma once

#include "rendering2D/shapes/BitmapShapeRenderer.h"

namespace dve {

/// Shows its shape as a GPU image, without smoothing unless told otherwise. Renderers with the same settings
/// and size share one texture.
class BitmapShapeRendererG2D : public BitmapShapeRenderer {
    DVE_CLASS(BitmapShapeRendererG2D)

public:
    BitmapShapeRendererG2D() { _smoothing = false; }

    /// Tests the image's rectangle, so that an invisible shape serves as a touch area.
    bool pointOccupied(Point worldPoint, const ObjectType* mask = nullptr) override;
    void redraw() override;
    void setSmoothing(bool smoothing) override;

protected:
    bool createG2DObject() override;
    std::string textureCacheKey() const;

private:
    /// That of the raster: the settings may have moved on by the time of a build.
    std::string _rasterKey;
    bool _isRasterNew = false;
};

} // namespace dve
