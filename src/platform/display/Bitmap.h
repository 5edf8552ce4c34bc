#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace dve {

enum class PixelSnapping {
    Never,
    /// A bitmap that is neither scaled nor rotated is drawn at the nearest whole pixel.
    Auto,
};

/// Shows a `BitmapData`, and follows every change to its pixels.
class Bitmap : public DisplayObject {
    DVE_CLASS(Bitmap)

public:
    explicit Bitmap(Ref<BitmapData> data = nullptr, PixelSnapping snapping = PixelSnapping::Auto,
                    bool smoothing = false);

    const Ref<BitmapData>& bitmapData() const { return _data; }
    virtual void setBitmapData(Ref<BitmapData> data);
    PixelSnapping pixelSnapping() const { return _snapping; }
    void setPixelSnapping(PixelSnapping snapping);
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smoothing);

    Rectangle contentBounds() const override { return _data ? _data->rect() : Rectangle(); }
    void paintContent(const Canvas& canvas) const override;

protected:
    std::uint64_t sourceRevision() const override { return _data ? _data->revision() : 0; }

private:
    Ref<BitmapData> _data;
    PixelSnapping _snapping;
    bool _smoothing;
};

} // namespace dve
