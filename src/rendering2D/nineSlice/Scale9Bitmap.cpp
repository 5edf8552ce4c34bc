/*
 * Keeps its own copy of the source image and, while there is a grid, paints from it a new bitmap
 * of the wanted size: corners unscaled, edges stretched one way, the middle both ways. A new
 * source or grid goes through rebuild and a new size through setSize, and with a grid both lead to
 * resizeBitmap. Without one, the copy itself is shown and the platform's bitmap scaling does the
 * rest. A grid is held only together with a source, so slicedSize and resizeBitmap use both
 * unchecked.
 */
#include "rendering2D/nineSlice/Scale9Bitmap.h"

#include "rendering2D/WholePixels.h"

namespace dve {

namespace {

/// One of the three stretches along an axis: where it lies in the source, and where in the target.
struct Band {
    double sourceStart, sourceLength, start, length;
};

// With a source of 30, a middle from 10 to 20 and a target of 50, the outer bands stay 10 long,
// the middle grows to 50 - 10 - 10 = 30, and the last band starts at 40.
std::array<Band, 3> bandsOf(double sourceLength, double middleStart, double middleLength, double length)
{
    const double middleEnd = middleStart + middleLength;
    const double trailing = sourceLength - middleEnd;
    return {Band{0, middleStart, 0, middleStart},
            Band{middleStart, middleLength, middleStart, length - middleStart - trailing},
            Band{middleEnd, trailing, length - trailing, trailing}};
}

void drawSlice(BitmapData& target, const BitmapData& source, Band column, Band row, bool smoothing)
{
    // An empty band has nothing to show, and an empty source length would divide by zero below.
    if (!(std::min({column.sourceLength, column.length, row.sourceLength, row.length}) > 0))
        return;
    const Matrix matrix = Matrix{.tx = -column.sourceStart, .ty = -row.sourceStart}
                              .scale(column.length / column.sourceLength, row.length / row.sourceLength)
                              .translate(column.start, row.start);
    // The matrix maps the whole source, so the clip must keep the neighbouring slices out of this
    // cell.
    const Rectangle cell{column.start, row.start, column.length, row.length};
    target.draw(source, {.matrix = matrix, .clip = cell, .smoothing = smoothing});
}

} // namespace

void Scale9Bitmap::describe(ClassBuilder<Scale9Bitmap>& type)
{
    using Self = Scale9Bitmap;
    type.named("com.dorvik.rendering2D.Scale9Bitmap")
        .extends<Bitmap>()
        .constructor([](Ref<BitmapData> source) { return makeRef<Self>(source); })
        .property("scale9Grid", &Self::scale9Grid, &Self::setScale9Grid)
        .method("setSize", &Self::setSize)
        .method("getOriginalBitmapData", &Self::getOriginalBitmapData);
}

Scale9Bitmap::Scale9Bitmap(const Ref<BitmapData>& source, PixelSnapping snapping, bool smoothing)
    : Bitmap(nullptr, snapping, smoothing)
{
    Scale9Bitmap::setBitmapData(source);
}

void Scale9Bitmap::setBitmapData(Ref<BitmapData> source)
{
    _originalBitmap = source ? source->clone() : nullptr;
    if (!_scale9Grid)
        return Bitmap::setBitmapData(_originalBitmap);
    if (!validGrid(*_scale9Grid))
        _scale9Grid.reset();
    // The size is read before rebuild resets the scale, so the new image appears as large as the
    // old one.
    rebuild({width(), height()});
}

void Scale9Bitmap::setScale9Grid(std::optional<Rectangle> grid)
{
    if (grid == _scale9Grid || (grid && !validGrid(*grid)))
        return;
    _scale9Grid = grid;
    rebuild({width(), height()});
}

void Scale9Bitmap::setSize(double width, double height)
{
    if (!_scale9Grid) {
        // The base setters are named outright: this class's own setWidth and setHeight call
        // setSize, which would never end.
        Bitmap::setWidth(width);
        Bitmap::setHeight(height);
    } else if (const Point size = slicedSize({width, height}); size != contentBounds().size()) {
        resizeBitmap(size);
    }
}

bool Scale9Bitmap::validGrid(const Rectangle& grid) const
{
    return _originalBitmap && grid.right() <= _originalBitmap->width() &&
           grid.bottom() <= _originalBitmap->height();
}

void Scale9Bitmap::rebuild(Point size)
{
    // Sliced pixels already have their final size, so a scale left over from plain scaling would
    // stretch them again.
    setScaleX(1);
    setScaleY(1);
    if (_scale9Grid)
        return resizeBitmap(slicedSize(size));
    Bitmap::setBitmapData(_originalBitmap);
    setSize(size.x, size.y);
}

Point Scale9Bitmap::slicedSize(Point wanted) const
{
    // A source 30 wide with a grid 10 wide has borders of 20, so a wanted width of 12 becomes 20
    // and the middle band is left empty.
    const Point borders = _originalBitmap->rect().size() - _scale9Grid->size();
    return wholePixels({std::max(wanted.x, borders.x), std::max(wanted.y, borders.y)});
}

void Scale9Bitmap::resizeBitmap(Point size)
{
    if (!BitmapData::isValidSize(size.x, size.y))
        return Bitmap::setBitmapData(nullptr);
    const auto sliced = makeRef<BitmapData>(toInt32(size.x), toInt32(size.y), true, 0);
    const Rectangle& grid = *_scale9Grid;
    for (const Band& column : bandsOf(_originalBitmap->width(), grid.x, grid.width, size.x))
        for (const Band& row : bandsOf(_originalBitmap->height(), grid.y, grid.height, size.y))
            drawSlice(*sliced, *_originalBitmap, column, row, smoothing());
    Bitmap::setBitmapData(sliced);
}

} // namespace dve
