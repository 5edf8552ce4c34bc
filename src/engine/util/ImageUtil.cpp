/*
 * Redraws a bitmap's picture at the size that fits a box; each refusal returns before the bitmap
 * is touched.
 */
#include "engine/util/ImageUtil.h"

namespace dve {

void ImageUtil::describe(ClassBuilder<ImageUtil>& type)
{
    type.named("com.dorvik.engine.util.ImageUtil").staticMethod("resizeBitmap", &resizeBitmap, {80, 80});
}

Ref<Bitmap> ImageUtil::resizeBitmap(Ref<Bitmap> bitmap, double width, double height)
{
    // The negated comparison refuses NaN along with zero and negative sizes.
    if (!bitmap || !(width > 0 && height > 0) || std::isinf(width / height))
        return bitmap;
    const Point shown{bitmap->width(), bitmap->height()};
    if (!(shown.x > 0 && shown.y > 0))
        return bitmap;

    // A bitmap shown at 200 by 100 has an aspect of 2; in a box of 80 by 80, 80 * 2 exceeds the
    // width, so it becomes 80 by 40.
    const double aspect = shown.x / shown.y;
    const Point fitted =
        height * aspect > width ? Point{width, width / aspect} : Point{height * aspect, height};
    // The new size is in source pixels, not shown ones: 100 pixels shown at 200 and fitted to 80
    // become 40, which the bitmap's own scale of 2 shows as 80.
    const Ref<BitmapData> source = bitmap->bitmapData();
    // Multiplied first, so that an unscaled bitmap fills the box exactly and not a hair less.
    const Point size{std::max(source->width() * fitted.x / shown.x, 1.0),
                     std::max(source->height() * fitted.y / shown.y, 1.0)};
    if (!BitmapData::isValidSize(size.x, size.y))
        return bitmap;

    const auto resized = makeRef<BitmapData>(toInt32(size.x), toInt32(size.y), true, 0);
    resized->draw(*source, {.matrix = Matrix().scale(size.x / source->width(), size.y / source->height()),
                            .smoothing = true});
    bitmap->setBitmapData(resized);
    bitmap->setSmoothing(true);
    bitmap->setPixelSnapping(PixelSnapping::Never);
    return bitmap;
}

} // namespace dve
