/*
 * Measures display objects, shifts a container's origin, rewinds clips and draws objects into
 * bitmaps. getBitmapDataByDisplay takes its area from getRealBounds, so the picture has room for
 * what filters add, and stopClips reaches the inner clips through forEachNestedClip.
 */
#include "engine/util/ClipUtil.h"

namespace dve {

namespace {

/// A scale that was worked out from a wanted size must not fall a pixel short of it by rounding.
double scaledPixels(double length, double scale)
{
    // 100 * 0.29 gives 28.999999999999996, which would be cut to 28; with the slack it becomes 29.
    constexpr double roundingSlack = 1e-9;
    return std::trunc(length * scale + roundingSlack);
}

} // namespace

Point ClipUtil::getRegistrationPoint(const DisplayObject* object)
{
    if (!object)
        throw Error("The object can't be null to retrieve registration point");
    const DisplayObject* space = object->parent() ? object->parent() : object;
    return object->getBounds(space).topLeft() - Point{object->x(), object->y()};
}

void ClipUtil::setRegistrationPoint(DisplayObjectContainer* container, double x, double y)
{
    if (!container)
        throw Error("The object's parent needs to be set to retrieve registration point");
    const Point offset = Point{container->x(), container->y()} - container->getBounds(container).topLeft();
    const Point delta = Point{x, y} - offset;
    const auto move = [](DisplayObject& object, Point step) {
        object.setX(object.x() + step.x);
        object.setY(object.y() + step.y);
    };
    move(*container, delta);
    for (const auto& child : container->children())
        move(*child, -delta);
}

void ClipUtil::stopClips(Clip* clip)
{
    // The outer clip goes first, as its frame can decide which children there are to visit. A null
    // clip passes through both steps without effect.
    if (clip)
        clip->gotoAndStop(1);
    forEachNestedClip(clip, [](Clip& nested) { nested.gotoAndStop(1); });
}

void ClipUtil::forEachNestedClip(const Clip* parent, const std::function<void(Clip&)>& visit)
{
    // The number of children is read anew on each round, because a visit may change it. Clips
    // inside a container that is not itself a clip are not reached.
    for (int index = 0; parent && index < parent->numChildren(); ++index) {
        // The reference keeps the clip alive while it is visited and walked, even if the visit
        // removes it from its parent.
        if (const Ref<Clip> nested = dynamic_cast<Clip*>(parent->getChildAt(index))) {
            visit(*nested);
            forEachNestedClip(nested.get(), visit);
        }
    }
}

Rectangle ClipUtil::getRealBounds(const DisplayObject& object)
{
    const Rectangle exact = object.getBounds(object.parent());
    Rectangle bounds{std::floor(exact.x), std::floor(exact.y), std::ceil(exact.width),
                     std::ceil(exact.height)};
    // Each filter works on the output of the one before. The identity brings its lengths to whole pixels.
    for (const ShadowFilter& filter : object.filters())
        bounds = filter.transformed(Matrix()).outputRect(bounds);
    return {bounds.x, bounds.y, std::max(bounds.width, 1.0), std::max(bounds.height, 1.0)};
}

ImageFrameData ClipUtil::getBitmapDataByDisplay(const DisplayObject& object, Point scale,
                                                const ColorTransform& colors)
{
    const Rectangle bounds = getRealBounds(object);
    const double width = scaledPixels(bounds.width, scale.x);
    const double height = scaledPixels(bounds.height, scale.y);
    if (!BitmapData::isValidSize(width, height))
        return {nullptr, bounds};

    const auto picture = makeRef<BitmapData>(toInt32(width), toInt32(height), true, 0);
    // The corner of the bounds is moved to the origin before scaling, so the shift is scaled as
    // well. With bounds.x at -10 and a scale of 2, a point at -10 lands on 0 and one at 5 on 30.
    const Matrix matrix = Matrix(object.matrix()).translate(-bounds.x, -bounds.y).scale(scale.x, scale.y);
    picture->draw(object, {.matrix = matrix, .colorTransform = colors});
    return {picture, bounds};
}

} // namespace dve
