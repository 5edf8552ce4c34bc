/*
 * Cuts an image into a set number of equal cells, so the cell size follows from the image: 100x50
 * pixels in 3 by 2 cells give cells of 33x25.
 */
#include "rendering2D/spritesheet/dividers/CellCountDivider.h"

namespace dve {

void CellCountDivider::describe(ClassBuilder<CellCountDivider>& type)
{
    describeGrid(type.named("com.dorvik.rendering2D.spritesheet.CellCountDivider")
                     .field("xCount", &CellCountDivider::xCount)
                     .editorData("defaultValue", "1")
                     .field("yCount", &CellCountDivider::yCount)
                     .editorData("defaultValue", "1"));
}

int CellCountDivider::frameCount() const
{
    // imageSize() throws without a sheet, so the size then stays (0, 0) and the count is plainly
    // xCount times yCount.
    const Point image = owningSheet() ? imageSize() : Point();
    // With 2 pixels and 3 columns a cell would be 0 wide, so there are no frames.
    const bool cellsAreEmpty = image != Point() && (image.x < xCount || image.y < yCount);
    return cellsAreEmpty ? 0 : cellCount(xCount, yCount);
}

Rectangle CellCountDivider::getFrameArea(int index)
{
    const Point image = imageSize();
    return cellArea(index, xCount,
                    {static_cast<double>(timesContained(image.x, xCount)),
                     static_cast<double>(timesContained(image.y, yCount))});
}

ISpriteSheetDivider* CellCountDivider::copy(ISpriteSheetDivider* target) const
{
    auto* twin = dynamic_cast<CellCountDivider*>(target);
    if (twin) {
        twin->xCount = xCount;
        twin->yCount = yCount;
    }
    return twin;
}

} // namespace dve
