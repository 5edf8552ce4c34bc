#pragma once

#include "rendering2D/spritesheet/dividers/GridDivider.h"

namespace dve {

/// Divides an image into so many cells across and down. Pixels that are left over belong to no frame.
class CellCountDivider : public GridDivider {
    DVE_CLASS(CellCountDivider)

public:
    /// It needs no sheet; but it is 0 for an image with fewer pixels than cells on an axis.
    int frameCount() const override;
    Rectangle getFrameArea(int index) override;
    Ref<ISpriteSheetDivider> clone() const override { return copy(makeRef<CellCountDivider>().get()); }
    ISpriteSheetDivider* copy(ISpriteSheetDivider* target) const override;

    int xCount = 1;
    int yCount = 1;
};

} // namespace dve
