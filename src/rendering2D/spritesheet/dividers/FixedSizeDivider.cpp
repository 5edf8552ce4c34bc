/*
 * Cuts an image into cells of a set size, so the number of cells follows from the image. Both the
 * count and the areas derive the columns from the sheet's current image size, and so throw without
 * a sheet.
 */
#include "rendering2D/spritesheet/dividers/FixedSizeDivider.h"

namespace dve {

void FixedSizeDivider::describe(ClassBuilder<FixedSizeDivider>& type)
{
    using Self = FixedSizeDivider;
    describeGrid(type.named("com.dorvik.rendering2D.spritesheet.FixedSizeDivider")
                     .field("width", &Self::width)
                     .editorData("defaultValue", "32")
                     .field("height", &Self::height)
                     .editorData("defaultValue", "32")
                     .field("horizontalSpacing", &Self::horizontalSpacing)
                     .editorData("defaultValue", "0")
                     .field("verticalSpacing", &Self::verticalSpacing)
                     .editorData("defaultValue", "0"));
}

int FixedSizeDivider::frameCount() const
{
    const Point image = imageSize();
    // 100x64 pixels in cells of 32x32 give 3 columns and 2 rows, so 6 frames.
    return cellCount(timesContained(image.x, width), timesContained(image.y, height));
}

Rectangle FixedSizeDivider::getFrameArea(int index)
{
    // In that image, with a horizontal spacing of 2, index 4 is column 1 of row 1 and lies at (34,
    // 32).
    return cellArea(index, timesContained(imageSize().x, width),
                    {static_cast<double>(width), static_cast<double>(height)},
                    {static_cast<double>(horizontalSpacing), static_cast<double>(verticalSpacing)});
}

ISpriteSheetDivider* FixedSizeDivider::copy(ISpriteSheetDivider* target) const
{
    auto* twin = dynamic_cast<FixedSizeDivider*>(target);
    if (twin) {
        twin->width = width;
        twin->height = height;
        twin->horizontalSpacing = horizontalSpacing;
        twin->verticalSpacing = verticalSpacing;
    }
    return twin;
}

} // namespace dve
