/*
 * Holds the arithmetic of equal cells that the grid dividers share, and the weak link to the sheet
 * whose image size they divide.
 */
#include "rendering2D/spritesheet/dividers/GridDivider.h"

#include "engine/DVE.h"
#include "engine/debug/Logger.h"

namespace dve {

void GridDivider::setOwningSheet(ISpriteSheet* sheet)
{
    if (_owningSheet && sheet && !DVE::IN_EDITOR)
        Logger::warn(this, "set OwningSheet",
                     "Already assigned to a sheet, reassigning may result in unexpected behavior.");
    _owningSheet = sheet;
}

Point GridDivider::imageSize() const
{
    if (!_owningSheet)
        throw Error("OwningSheet must be set before calling this!");
    return _owningSheet->imageSize();
}

int GridDivider::timesContained(double whole, int part)
{
    return part > 0 ? toInt32(whole) / part : 0;
}

int GridDivider::cellCount(int columns, int rows)
{
    // The product is taken in 64 bits and capped, as 70000 by 70000 cells would overflow an int.
    const std::int64_t count = std::int64_t{std::max(columns, 0)} * std::max(rows, 0);
    return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

Rectangle GridDivider::cellArea(int index, int columns, Point cellSize, Point spacing)
{
    // The modulo and the division below would divide by 0, as a cell wider than the image gives no
    // columns.
    if (columns <= 0)
        return {};
    const int column = index % columns;
    const int row = index / columns;
    const Point step = cellSize + spacing;
    return {column * step.x, row * step.y, cellSize.x, cellSize.y};
}

} // namespace dve
